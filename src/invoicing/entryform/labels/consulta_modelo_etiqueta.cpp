/*
 * Runs a label model's stored SELECT and hands back its columns and rows. Executar puts the text
 * through ComandoPermitido, appends a WHERE clause, binds the filter values and copies the whole
 * result out before it closes the statement and cancels the transaction. IndiceCampo turns a
 * column name into an index that fits both Campos and a row of Linhas.
 */
#include "invoicing/entryform/labels/consulta_modelo_etiqueta.h"

#include "core/db/sql_connection.h"
#include "core/db/transacao.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

int TConsultaModeloEtiqueta::TResultado::IndiceCampo(const QString& Nome) const
{
    // The first match wins when two columns share a name; -1 means the column is absent.
    for (size_t i = 0; i < Campos.size(); ++i)
        if (Campos[i].nome.compare(Nome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool TConsultaModeloEtiqueta::ComandoPermitido(const QString& Comando)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression proibido(
        QStringLiteral(";|\\bWITH\\s+LOCK\\b|\\bFOR\\s+UPDATE\\b|\\bNEXT\\s+VALUE\\s+FOR\\b|\\bGEN_ID\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    return inicio.match(Comando).hasMatch() && !proibido.match(Comando).hasMatch();
}

TConsultaModeloEtiqueta::TResultado TConsultaModeloEtiqueta::Executar(
    TSQLConnection* Conexao, const QString& Comando, const QString& Condicao,
    const QList<std::pair<QString, QVariant>>& Valores, bool SoCampos)
{
    if (!ComandoPermitido(Comando))
        throw EMovanta(QStringLiteral("O comando da etiqueta não é uma consulta (SELECT) permitida e não será "
                                      "executado."));
    // 1=1 is true for every row, so Condicao can be a chain of AND terms or empty.
    QString texto = Comando.trimmed() + QStringLiteral(" WHERE 1=1 ");
    // 1=2 matches no row, yet the statement still describes its columns.
    if (SoCampos)
        texto += QStringLiteral(" AND 1=2 ");
    else
        texto += Condicao;
    TResultado r;
    db::Transacao transacao(Conexao->Anexo(), db::Isolamento::SomenteLeitura);
    db::Comando c(Conexao->Anexo(), texto);
    // The parameters are named in Condicao, which was left out of the text when only fields are
    // wanted.
    if (!SoCampos)
        for (const auto& [nome, valor] : Valores)
            c.definir(nome, valor);
    c.executar(transacao);
    if (!c.ehSelect())
        throw EMovanta(QStringLiteral("O comando da etiqueta não é uma consulta (SELECT) permitida e não será "
                                      "executado."));
    for (int i = 0; i < c.colunas(); ++i)
        r.Campos.push_back(c.coluna(i));
    while (c.proximo())
        r.Linhas << c.linha();
    c.fechar();
    transacao.cancelar();
    return r;
}
