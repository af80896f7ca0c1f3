/*
 * Replaces the card-operation objects the receivables model owns.
 */
#include "params/financeiro/pararec.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

template <class T>
void trocar(std::unique_ptr<T>& Atual, T* Valor)
{
    // Resetting a unique_ptr to the pointer it already holds would free the object still in use.
    if (Valor != Atual.get())
        Atual.reset(Valor);
}

}  // namespace

void TPararec::SetOpliqopercartao(TCdoperc* Valor)
{
    trocar(opliqopercartao_, Valor);
}

void TPararec::SetForpgtoopercartao(TForpgto* Valor)
{
    trocar(forpgtoopercartao_, Valor);
}

void TPararec::SetOpantopercartao(TCdoperc* Valor)
{
    trocar(opantopercartao_, Valor);
}
