/*
 * Finds a screen's entry by a linear scan that ignores case; RetornaNivelAcesso returns a copy, so
 * changing its result leaves the list untouched.
 */
#include "access/sessao/col_nivel_acesso.h"

int TColNivelAcesso::IndiceNivelAcesso(const QString& NomeForm) const
{
    const QString chave = NomeForm.toUpper();
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->GetNomeForm().toUpper() == chave)
            return i;
    return -1;
}

TNivelAcesso TColNivelAcesso::RetornaNivelAcesso(const QString& NomeForm) const
{
    const int i = IndiceNivelAcesso(NomeForm);
    return i >= 0 ? *GetItem(i) : TNivelAcesso(NomeForm, 0);
}
