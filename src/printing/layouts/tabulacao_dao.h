#pragma once

#include "core/db/dao_tabela.h"
#include "printing/layouts/linha_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"

#include <QList>
#include <optional>

class TCustomConnection;

// The rows of one print-layout table on a connection of the caller's (the
// main window's DbMovanta for the editors). On TABULANFEMP the DAO works on
// the rows of one branch and invoice series only, and writes them with that
// branch and series. The key of a row is its POSICAO, or its CODIGO in
// TABULASERVICO. Statements run in the connection's transaction when one is
// active; database errors reach the caller unchanged.
class TTabulacaoDao : public db::TDaoModelo<TLinhaTabulacao> {
public:
    TTabulacaoDao(TCustomConnection* Conexao, TTabelaTabulacao Tabela, QString CodEmpresa = {},
                  QString Serie = {});

    TTabelaTabulacao TipoTabela() const { return tipo_; }
    const TDescricaoTabulacao& Descricao() const { return DescricaoTabulacao(tipo_); }

    // Whether the database has the table.
    bool Existe();
    // TABULANFEMP: read the rows of the branch whatever their series (the
    // invoice printer does; the editors keep to one series).
    void TodasAsSeries() { todasSeries_ = true; }

    // Every row in print order (POSICAO; CODIGO between equal positions).
    QList<TLinhaTabulacao> Linhas();
    // Every row in name order, as the register lists them.
    QList<TLinhaTabulacao> LinhasPorNome();
    // The row of that name (compared exactly); of several, the first in
    // print order.
    std::optional<TLinhaTabulacao> PorNome(const QString& Nome);
    // The row of that CODIGO (TABULASERVICO).
    std::optional<TLinhaTabulacao> PorCodigo(int Codigo);
    // The highest POSICAO (CODIGO); 0 in an empty table.
    int MaiorPosicao();
    int MaiorCodigo();

    // The key of a row: its CODIGO in TABULASERVICO, else its POSICAO.
    int Chave(const TLinhaTabulacao& Linha) const;

    void Inserir(const TLinhaTabulacao& Linha);
    // Writes the row whose key was ChaveAtual (the row's key may change).
    void Atualizar(const TLinhaTabulacao& Linha, int ChaveAtual);
    void Excluir(int ChaveAtual);
    // Moves the row at one position to another; false when none was there.
    bool MudarPosicao(int De, int Para);
    // Every row after that position that is not fixed becomes a field not
    // printed.
    void DesmarcarApos(int Posicao);
    // Every row becomes a field not printed at that position.
    void DesmarcarTodos(int Posicao);

    // The issuing form's look-up of an invoice layout's field: TAMANHO,
    // LINHA and ROTULO of the first printed row (SELECIONADO_IMPRESSO 'S')
    // of that name in any case, in print order, of the branch on a table
    // kept per branch; each asked only where a pointer is given. False when
    // there is none.
    bool LeLinhaImpressa(const QString& Nome, const QString& CodEmpresa, int* Tamanho, int* Linha, QString* Rotulo);

    // What the issuing form counts to choose an invoice's layout: the rows of
    // the branch in TABULANFEMP that print and are not fixed, and the rows of
    // TABULANFD.
    int ContaLinhasImpressasDaFilial(const QString& CodEmpresa);
    int ContaLinhasNotaD();

    // How many rows of TABULANF are the additional lines 1 to 8.
    int ContaLinhasAdicionais();

private:
    TCondicaoSQL escopo(QString Texto = {}, QList<QPair<QString, QVariant>> Valores = {}) const;
    QString colunaChave() const;
    QString ordemImpressao() const;

    TTabelaTabulacao tipo_;
    QString codEmpresa_;
    QString serie_;
    bool todasSeries_ = false;
};
