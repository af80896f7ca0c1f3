/*
 * Keeps one screen's default column order in process-wide statics, while TColunasTelaDao does the
 * database work. Restoring resets the table first and then loads the memory; unmarking turns that
 * memory back into row positions and empties it. The closing call takes its screen from
 * NomeFormVarCorel, so that must already be set.
 */
#include "core/negocio/colunas_relatorio.h"

#include "core/negocio/colunas_tela_dao.h"

QString& NomeFormVarCorel()
{
    static QString nome;
    return nome;
}

std::array<RegVarCorel, 100>& OrdemPadraoVarCorel()
{
    static std::array<RegVarCorel, 100> ordem;
    return ordem;
}

void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm)
{
    TColunasTelaDao dao(Conexao);
    dao.RestauraOrdemPadrao();
    auto& memoria = OrdemPadraoVarCorel();
    const QList<RegVarCorel> ordem = dao.OrdemPadrao(NomeForm, qsizetype(memoria.size()));
    for (qsizetype i = 0; i < ordem.size(); ++i)
        memoria[size_t(i)] = ordem[i];
}

void PDesmarcaCamposVarCorel(TCustomConnection* Conexao)
{
    TColunasTelaDao dao(Conexao);
    // Must run before VoltaOrdens: it puts the screen's rows at 999 and would overwrite positions
    // already given back.
    dao.DesmarcaCampos(NomeFormVarCorel().toUpper());

    // The first row of the column (by the primary key) takes its default
    // position back; a column the catalogue no longer has is skipped.
    auto& memoria = OrdemPadraoVarCorel();
    QList<RegVarCorel> colunas;
    for (const RegVarCorel& r : memoria) {
        // The memory is filled from the front, so the first free entry ends the list.
        if (r.Tabela.size() < 2 || r.Campo.size() < 2)
            break;
        colunas << r;
    }
    dao.VoltaOrdens(colunas, NomeFormVarCorel());
    memoria.fill(RegVarCorel());
}

QList<TColunaVarCorel> FColunasVarCorel(TCustomConnection* Conexao, const QString& NomeForm, bool Selecionados)
{
    return TColunasTelaDao(Conexao).Colunas(NomeForm, Selecionados);
}
