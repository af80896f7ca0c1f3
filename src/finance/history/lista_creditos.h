#pragma once

#include "finance/history/consultas_lista_creditos.h"

#include <QList>
#include <QString>
#include <functional>

class TPrintFast;
class TSQLConnection;

// The captions of the listing's choices, in the screen's order.
namespace listaCreditos {
QString TextoSituacao(TSituacaoCredito Situacao);

// What a row prints in its two amount columns and what it adds to the
// customer's running balance, by situation, kind of row and order.
struct TValoresLinha {
    double Coluna1 = 0, Coluna2 = 0, Saldo = 0;
};
TValoresLinha ValoresLinha(TSituacaoCredito Situacao, TOrdemCredito Ordem, bool Credito, double ValorMovimento,
                           double ValorAproveitado);

// The branch-code checks of the listing: Codigo is zero-padded to 2 and
// written back; the answer is the warning to show, empty when the code
// passes (an empty code always passes).
QString ChecaEmpresa1(TConsultasListaCreditos& Consultas, QString& Codigo, const QString& Codigo2);
QString ChecaEmpresa2(TConsultasListaCreditos& Consultas, QString& Codigo, const QString& Codigo1);

// "01/01/1950" and "01/01/2999": the ends of a period left blank.
inline constexpr const char* kDataInicialVazia = "01/01/1950";
inline constexpr const char* kDataFinalVazia = "01/01/2999";
}  // namespace listaCreditos

// The customer credit listing ("LISTA DE CRÉDITOS") on the text report
// engine: an analytic list, one line per credit or write-off with a
// running balance per customer and optionally the products behind each
// credit, or a summary with one line per customer and the totals.
class TListaCreditos {
public:
    TListaCreditos(TSQLConnection* Conexao, TFiltroCreditos Filtro, bool Itens, bool Sintetico);

    // The logged branch's name and the system's title on the page header.
    QString NomeFilial, TituloSistema;
    // The gauge: the position out of the row count while printing; Fim
    // when the last row is printed.
    std::function<void(int Posicao, int Maximo)> Progresso;
    std::function<void()> FimProgresso;

    const TFiltroCreditos& Filtro() const { return filtro_; }

    // Reads the rows of the form asked for; true when there are any.
    bool MontaSQLCreditos();
    int Registros() const;

    // Applies the listing's stored print settings to the engine and
    // starts it; false when the printer could not be reached.
    bool ConfiguraImpressao(TPrintFast& Motor);
    // Prints the rows read on an engine already configured and started,
    // and finishes the report.
    void PImprime(TPrintFast& Motor);
    void PImprimeSintetico(TPrintFast& Motor);
    // The customer's balance before the period in the branch range.
    double FMontaSaldoAnt(const QString& CodCliente);
    // The products of the credit's order and of its exchange.
    void ImprimeItensCredito(TPrintFast& Motor, const TLinhaListaCreditos& Credito);
    double ImprimeItensTroca(TPrintFast& Motor, const TLinhaListaCreditos& Credito);

private:
    void cabecalho(TPrintFast& Motor, const QString& Titulo);
    QString valor(const TPrintFast& Motor, double Valor) const;
    void progresso(int Posicao);

    TSQLConnection* conexao_;
    TConsultasListaCreditos consultas_;
    TFiltroCreditos filtro_;
    bool itens_, sintetico_;
    QList<TLinhaListaCreditos> linhas_;
    QList<TLinhaListaCreditosSintetico> sinteticas_;
    int quantidade_ = 0;  // the item block's quantity counter
};
