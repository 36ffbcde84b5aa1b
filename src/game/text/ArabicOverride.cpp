/*
 * Finds an Arabic text by comparing the whole key with a fixed table, exactly and in order.
 */
#include "game/text/ArabicOverride.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

std::optional<std::string_view> FindArabicOverride(std::string_view key) {
  // A dialog's first line has the plain key and later lines add ".1", ".2", the numbering that
  // LocalizationManager::ApplyArabicOverride builds. "{0}" stays in the text for FormatText to
  // fill.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTexts{{
      {"dialog.office.leprechaun.mike", "اليوم عيد ميلاد مايك ! سيصبح عمره {0}"},
      {"dialog.office.leprechaun.mike.1", "لماذا لم تذهب للحفلة ؟"},
      {"dialog.office.leprechaun.mike.2", "لأنني أعمل ، أليس هذا واضحاً ؟"},
      {"dialog.office.leprechaun.ronch", "رونش ! صديقي العزيز ! لازلنا أصدقاء لمدة تتجاوز {0} سنة"},
      {"dialog.office.leprechaun.ronch.1", "هل يشارك ذهبه معك ؟"},
      {"dialog.office.leprechaun.ronch.2", "أياك أن تتحدث مع جنيّ عن ذهبه"},
      {"dialog.office.leprechaun.vynt", "أوه ، فينت ؟ فينت يملك {0} عيون"},
      {"dialog.office.leprechaun.vynt.1", "مقرف"},
      {"dialog.office.leprechaun.vynt.2", "مقرف جداً"},
      {"view.item.cargo", "إنها الحمولة رقم #{0}"},
      {"view.item.certred", "إنها شهادة وفاة للمريض رقم {0}"},
      {"view.item.certgreen", "إنها شهادة تسريح للمريض رقم {0}"},
  }};
  const auto found = std::ranges::find(kTexts, key, &std::pair<std::string_view, std::string_view>::first);
  if (found == kTexts.end()) return std::nullopt;
  // The view points at a string literal, so it stays valid for the whole run.
  return found->second;
}

}  // namespace game
