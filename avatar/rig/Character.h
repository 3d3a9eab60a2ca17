/*
 * Puts the separate part components of a rig behind one interface: callers pass item codes,
 * palette indices or colours here and need not know which renderers are involved. The record in
 * `data` and the weak references to the parts are the state the methods share. The references have
 * to be filled before the rig is dressed; CharacterDirection::Build builds both rigs first and
 * then calls SetPartsData on each. InitSort follows when CharacterDirection::Init runs. The front
 * and side rigs are separate instances with separate records, so changing the record of one leaves
 * the other's as it was.
 */
#pragma once
// One view's avatar rig: the part components on a 13-bone skeleton, its sorter, skin, outline and
// expression. The rig keeps its own copy of the outfit and turns it into pictures.

#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterDirectionType.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {
// Forward declarations are enough here because the header only keeps weak references and returns
// pointers; a source file that calls into a part has to include that part's own header.
class CharacterPart;
class CharacterBone;
class CharacterSpriteSort;
class CharacterOutline;
class CharacterSkin;
class CharacterEmoge;
class CharacterBackHair;
class CharacterFrontHair;
class CharacterEye;
class CharacterEyebrow;
class CharacterMouth;
class CharacterFace;
class CharacterOnepiece;
class CharacterOuter;
class CharacterInner;
class CharacterAccHand;
class CharacterPant;
class CharacterSkirt;
class CharacterSocks;
class CharacterShoes;
class CharacterAccHead;
class CharacterAccSingle;
class CharacterAccEar;
class CharacterAccBody;
class CharacterSpriteContainer;
}  // namespace brisora

namespace brisora::CharacterCody {

// Sits on the rig's root object: CharacterBone looks upwards for this component and searches for
// its bones in the tree below it.
class Character : public platform::Behaviour<Character> {
 public:
  template <class T>
  using W = platform::Weak<T>;

  // The view this rig draws. It stays fixed to the rig while CharacterDirection switches views by
  // activating one rig or the other.
  CharacterDirectionType directionType = CharacterDirectionType::F;
  // Held by value, so later changes to the record that was passed in do not reach this rig.
  CharacterData data;
  // Carries no arguments, so a listener that needs the new outfit has to read it from the rig.
  platform::Event<> OnCodyValueChagned;

  // Set when the rig is built.
  W<brisora::CharacterSpriteContainer> spriteContainer;
  // The type is written with its namespace because this class also has a member function called
  // CharacterBone, which hides the class name inside this scope. The same holds for the other
  // parts below.
  W<brisora::CharacterBone> characterBone;
  W<brisora::CharacterSpriteSort> characterSpriteSort;
  W<brisora::CharacterOutline> characterOutline;
  W<brisora::CharacterSkin> characterSkin;
  W<brisora::CharacterEmoge> characterEmoge;
  W<brisora::CharacterBackHair> characterBackHair;
  W<brisora::CharacterFrontHair> characterFrontHair;
  W<brisora::CharacterEye> characterEye;
  W<brisora::CharacterEyebrow> characterEyebrow;
  W<brisora::CharacterMouth> characterMouth;
  W<brisora::CharacterFace> characterFace;
  W<brisora::CharacterOnepiece> characterOnepiece;
  W<brisora::CharacterOuter> characterOuter;
  W<brisora::CharacterInner> characterInner;
  W<brisora::CharacterAccHand> characterAccHand;
  W<brisora::CharacterPant> characterPant;
  W<brisora::CharacterSkirt> characterSkirt;
  W<brisora::CharacterSocks> characterSocks;
  W<brisora::CharacterShoes> characterShoes;
  W<brisora::CharacterAccHead> characterAccHead;
  // These slots share one class and are told apart by its accPartType, which decides the picture
  // name and the placement. CharacterAccBackground derives from CharacterAccSingle, so the
  // background slot can hold one, and its own SetPart is still reached because the method is
  // virtual.
  W<brisora::CharacterAccSingle> characterAccEye, characterAccMouth, characterAccNeck, characterAccFace, characterAccBackground;
  W<brisora::CharacterAccEar> characterAccEar;
  W<brisora::CharacterAccBody> characterAccBody;

  // This accessor and those below turn a weak reference into a plain pointer. The pointer does not
  // keep the part alive, so fetch it again when needed rather than storing it, and test it for
  // null before use.
  brisora::CharacterBone* CharacterBone() const { return characterBone.get(); }
  brisora::CharacterSpriteSort* CharacterSpriteSort() const { return characterSpriteSort.get(); }
  brisora::CharacterOutline* CharacterOutline() const { return characterOutline.get(); }
  brisora::CharacterSkin* CharacterSkin() const { return characterSkin.get(); }
  brisora::CharacterEmoge* CharacterEmoge() const { return characterEmoge.get(); }
  brisora::CharacterBackHair* CharacterBackHair() const { return characterBackHair.get(); }
  brisora::CharacterFrontHair* CharacterFrontHair() const { return characterFrontHair.get(); }
  brisora::CharacterEye* CharacterEye() const { return characterEye.get(); }
  brisora::CharacterEyebrow* CharacterEyebrow() const { return characterEyebrow.get(); }
  brisora::CharacterMouth* CharacterMouth() const { return characterMouth.get(); }
  brisora::CharacterFace* CharacterFace() const { return characterFace.get(); }
  brisora::CharacterOnepiece* CharacterOnepiece() const { return characterOnepiece.get(); }
  brisora::CharacterOuter* CharacterOuter() const { return characterOuter.get(); }
  brisora::CharacterInner* CharacterInner() const { return characterInner.get(); }
  brisora::CharacterAccHand* CharacterAccHand() const { return characterAccHand.get(); }
  brisora::CharacterPant* CharacterPant() const { return characterPant.get(); }
  brisora::CharacterSkirt* CharacterSkirt() const { return characterSkirt.get(); }
  brisora::CharacterSocks* CharacterSocks() const { return characterSocks.get(); }
  brisora::CharacterShoes* CharacterShoes() const { return characterShoes.get(); }
  brisora::CharacterAccHead* CharacterAccHead() const { return characterAccHead.get(); }
  brisora::CharacterAccSingle* CharacterAccEye() const { return characterAccEye.get(); }
  brisora::CharacterAccSingle* CharacterAccMouth() const { return characterAccMouth.get(); }
  brisora::CharacterAccSingle* CharacterAccNeck() const { return characterAccNeck.get(); }
  brisora::CharacterAccSingle* CharacterAccFace() const { return characterAccFace.get(); }
  brisora::CharacterAccSingle* CharacterAccBackground() const { return characterAccBackground.get(); }
  brisora::CharacterAccEar* CharacterAccEar() const { return characterAccEar.get(); }
  brisora::CharacterAccBody* CharacterAccBody() const { return characterAccBody.get(); }
  // Gives direct access to the rig's own record. Writing through it changes the record only: the
  // access itself redraws nothing and raises no event.
  CharacterData& Data() { return data; }
  const CharacterData& Data() const { return data; }

  // Dresses the rig in a copy of `partsData`.
  void SetPartsData(const CharacterData& partsData);
  void SetDefault();
  void MatchPartSpriteToData();
  // Returns the common base class, so code that works from a CharacterPartType need not name the
  // concrete part.
  brisora::CharacterPart* GetCharacterPart(CharacterPartType type) const;
  void SetPartItem(CharacterPartType type, int code);
  void SetAccDefault();
  void SetAccHand(int itemCode);
  // With `isRight` one side is chosen, matching CharacterAccHand, where true means the right hand
  // and the other hand keeps its picture.
  void SetAccHand(int itemCode, bool isRight);

  void SetOnepiece(int code);
  void SetInner(int code);
  void SetOuter(int code);
  void SetPant(int code);
  void SetSkirt(int code);
  bool CutOnePiece();
  void CutInner();

  void SetSkinColor(int index);
  void SetBackHairColorIndex(int index);
  void SetFrontHairColorIndex(int index);
  void SetBackHairColor(platform::Color color);
  void SetFrontHairColor(platform::Color color);
  void SetExpression(int index);

  // Binds the sorter to this rig's part events (once) and prepares it.
  void InitSort();

 private:
  void Resort();
  // Stores `code` as the slot's base code and shows it.
  void ResetToBase(CharacterPartType type);
  // Left and right hand pictures of a hand item in this view.
  bool HandPictures(int code, bool& hasLeft, bool& hasRight) const;
};

}  // namespace brisora::CharacterCody
