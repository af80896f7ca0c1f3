#pragma once

#include "printing/layouts/linha_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"

#include <QList>
#include <QString>

class TCustomConnection;
class TTabulacaoDao;

// A print layout as every document printer reads it, and the contract the
// layout editors keep:
//
// - the fixed rows are settings of the layout, found by name (the number of
//   item lines per form in "Qtd. De Itens", for example);
// - the printed rows are the rows in POSICAO order from the first one, while
//   a row is printed (SELECIONADO_IMPRESSO "S") and not fixed: the first
//   row that fails ends the layout, whatever follows it;
// - the first printed row with DADOPRODUTO "S" opens the item line: it and
//   the printed rows right after it that are product data too are printed
//   once per item of the document, the other rows once.
//
// The service lines of an invoice (TABULASERVICO) are read apart: every
// printed row in POSICAO order, the product-data rows once per service item
// and the others as the service totals.
//
// A layout table the database lacks reads as an empty layout.
class TLeiauteTabulacao {
public:
    // The layout of that table on the connection; Empresa and Serie choose
    // the branch's layout in TABULANFEMP and are ignored elsewhere.
    static TLeiauteTabulacao Ler(TCustomConnection* Conexao, TTabelaTabulacao Tabela,
                                 const QString& CodEmpresa = {}, const QString& Serie = {});

    // The invoice layout of a print run: the branch's rows of TABULANFEMP
    // (all its series) when at least one of them is printed; else TABULANFD
    // when the run's first series, trimmed, is "D"; else TABULANF.
    static TLeiauteTabulacao LerNotaFiscal(TCustomConnection* Conexao, const QString& CodEmpresa,
                                           const QString& PrimeiraSerie);

    bool Existe() const { return existe_; }
    // Every row of the table, in print order.
    const QList<TLinhaTabulacao>& Todas() const { return todas_; }

    // The rows printed, in print order.
    const QList<TLinhaTabulacao>& Impressas() const { return impressas_; }
    // The item line: its first and last index in Impressas(); -1 without one.
    int InicioItens() const { return inicioItens_; }
    int FimItens() const { return fimItens_; }
    QList<TLinhaTabulacao> Itens() const;

    // The row of that name (compared exactly; of several, the first in
    // print order), or nullptr.
    const TLinhaTabulacao* Linha(const QString& Nome) const;
    // A fixed row's settings: its number (TAMANHO), its column (COLUNA) and
    // its yes/no value (SELECIONADO_IMPRESSO); 0 or no for a missing row.
    int ValorFixo(const QString& Nome) const;
    int ColunaFixo(const QString& Nome) const;
    bool LigadoFixo(const QString& Nome) const;

    // TABULASERVICO: the printed rows that are product data, printed once
    // per service item, and the other printed rows, the service totals;
    // both in print order.
    QList<TLinhaTabulacao> ItensServico() const;
    QList<TLinhaTabulacao> TotaisServico() const;

private:
    static TLeiauteTabulacao deDao(TTabulacaoDao& Dao);

    bool existe_ = false;
    QList<TLinhaTabulacao> todas_;
    QList<TLinhaTabulacao> impressas_;
    int inicioItens_ = -1;
    int fimItens_ = -1;
};
