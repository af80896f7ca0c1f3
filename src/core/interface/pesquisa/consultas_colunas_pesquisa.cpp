/*
 * Builds the SELECT texts of the search windows by joining strings; names go in unchanged, so they
 * must be valid before the call.
 */
#include "core/interface/pesquisa/consultas_colunas_pesquisa.h"

QString TConsultasColunasPesquisa::TextoTabela(const QString& Tabela)
{
    return QStringLiteral("select * from ") + Tabela;
}

QString TConsultasColunasPesquisa::TextoColunas(const QString& Tabela, const QStringList& Colunas, bool Cidade)
{
    QString texto = QStringLiteral("select\r") + Colunas.join(QStringLiteral(",\r")) + QStringLiteral("\rfrom ") + Tabela
                    + QLatin1Char('\r');
    // The join names CLIENTE, so Cidade needs Tabela to be CLIENTE.
    if (Cidade)
        texto += QStringLiteral("\rleft join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r");
    return texto;
}
