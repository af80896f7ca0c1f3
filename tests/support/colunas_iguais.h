#pragma once

// Two rows of a model compared column by column, as the row mapper sees
// them: each column that differs is a failure naming Tipo and the column.
// The columns named in Ignorar are left out.
#include "core/db/mapeamento.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>

template <class M>
void esperarColunasIguais(const M& Esperado, const M& Lido, const std::string& Tipo, const QStringList& Ignorar = {})
{
    for (const db::ColunaModelo& c : db::TMapeamento::De(M::staticMetaObject).Colunas()) {
        if (Ignorar.contains(c.nome, Qt::CaseInsensitive))
            continue;
        EXPECT_EQ(c.propriedade.readOnGadget(&Esperado).toString().toStdString(),
                  c.propriedade.readOnGadget(&Lido).toString().toStdString())
            << Tipo << "." << c.nome.toStdString();
    }
}
