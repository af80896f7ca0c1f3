/*
 * Builds the in-memory lot tables of the invoice entry, where the candidate table lacks the item
 * and supplier columns.
 */
#include "model/estoque/lotes/digitacao_nota_lotes.h"

#include "core/interface/pesquisa/client_data_set.h"

void CriarTabelaLotesNota(TClientDataSet& Tabela, bool Pesquisa)
{
    // The old fields must go before new ones are declared, or a second call would declare them
    // twice.
    Tabela.Close();
    Tabela.ClearFields();
    for (const char* nome : {"CODEMPRESA", "TIPOMOV", "DOCUMENTO", "CODPROD", "CODLOTE", "QUANTIDADE",
                             "DT_FABRICACAO", "DT_VALIDADE", "DOCTOORIG"})
        Tabela.AddField(QLatin1String(nome));
    if (!Pesquisa)
        for (const char* nome : {"CODFORNEC", "ID_ITEM", "ID_ITEMIMPORTADO"})
            Tabela.AddField(QLatin1String(nome));
    Tabela.CreateDataSet();
    Tabela.SetIndexFieldNames(QStringLiteral("DT_VALIDADE;CODLOTE;DOCTOORIG"));
}
