#pragma once

#include "printing/layouts/conjuntos_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class TMotorFatura;
class TPrintFast;
class TVlrExtenso;

// The issuing form's print of the invoices its older billing run wrote, in
// text mode on pre-printed forms, by the entry form's invoice layout
// (TABULANF, TABULANFD or the branch's TABULANFEMP): one page per invoice of
// the order, or, with "Gera Nota Unica", one invoice over its numbered
// pages. What a layout row names resolves only against the print's own
// data sets (an allow-list: NfSaidC, NfSaidI, Cliente, Cidades, CondPag,
// Produto, PrdNCad, Unidades, BaixaNF, OrcCabe, PedidoC, CompProd, and the
// form's TranspNF, ComplNf and QPreterc); nothing a row holds reaches a
// statement. Reads only: the invoices are already stored.
class TImpressaoFatura {
public:
    explicit TImpressaoFatura(TMotorFatura& Motor);
    ~TImpressaoFatura();
    TImpressaoFatura(const TImpressaoFatura&) = delete;
    TImpressaoFatura& operator=(const TImpressaoFatura&) = delete;

    // The form's text print engine; the caller ends the report.
    TPrintFast& PFDigEmNf() { return *pf_; }

    // Prints every invoice of the order in NumOrdem. A layout row naming a
    // data set the print does not have raises, ending the print.
    void PImprimeNota();

    // The three lines of the amount in words of Valor: kind "N" at the width
    // of the invoice layout's "Extenso 1", "P" of the order layout's
    // "Extenso 1", any other kind of its "Extenso 1 Dup" (35 when the row is
    // missing or 0). A negative value raises.
    std::array<QString, 3> ValorExtenso(const QString& Tipo, double Valor);
    // "###,###,##0." followed by Decimais zeros (none when 0 or negative).
    static QString CasasDecimais(int Decimais);

    // One receivable as the forms print it.
    struct TDocumentoImpresso {
        QString Documento;
        QString Vencimento;  // dd/MM/yyyy or "A VISTA"
        QString Valor;       // "###,###,##0.00"
    };
    // The order's receivables in due-date order, then its cash part;
    // NumeroNota is the invoice being printed (for one receivable per
    // invoice).
    QList<TDocumentoImpresso> MatrizDocuRec(const QString& NumOrdem, const QString& NumeroNota);

    // The service block: Linha line feeds, then the Tamanho lines the
    // invoice layout reserves, laid out by the services layout and printed
    // at Coluna. Total is the services total, summed over the pages of a
    // paginated invoice when the layout's "Total Servicos" says so.
    void PImprimeServicos(int Linha, int Coluna, int Tamanho, int Pagina, int UltimaPagina, bool Paginada,
                          double& Total);

    // The components of a kit item of the order (its write-offs, BAIXANF),
    // one line each at Coluna: "- ", the description in 50 characters, the
    // quantity in 7 and the unit in 3.
    void PImprimeItensKit(int Coluna, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodKit);


private:
    // Set for the run from the layout: subtotals by tax group and their
    // caption column, and whether service items print apart.
    bool subtotalICMS_ = false;
    int colunaSubtotalICMS_ = 20;
    bool servicos_ = false;
    // output
    void imprimir(const QString& Texto, int Coluna, bool FimLinha);
    void saltar(int Linhas);
    QString formata(const QString& Mascara, double Valor) const;
    // The numeric rendering of a layout value: Mascara empty prints the
    // general number format.
    QString renderiza(double Valor, const QString& Mascara, int Tamanho) const;
    QString releitura(const QString& Texto, const QString& Mascara, int Tamanho) const;
    void campoCabecalho(const TLinhaTabulacao& Linha, const QString& Texto);

    // the run
    void lerOpcoes();
    int paginasDaNota();
    void abrirItens(int Pagina);
    void percorrerLeiaute();
    void linhaCabecalho(const TLinhaTabulacao& Linha);
    void campoNomeado(const TLinhaTabulacao& Linha);
    QString valorTabela(const TLinhaTabulacao& Linha);
    TSQLQuery* conjuntoCabecalho(const QString& Nome) const;
    double valorProdutos(bool ComDesconto);
    double totalNota(const QString& Nome, int Decimais);
    QString chaveTributo() const;
    // The tax group of the first goods row on the pages after this one,
    // in the printout's order; empty when no such row is left.
    QString chaveTributoPaginaSeguinte();

    // the item area
    void areaItens(int& Indice);
    void campoItem(const TLinhaTabulacao& Campo, bool Ultimo);
    void campoNomeadoItem(const TLinhaTabulacao& Campo, bool Ultimo);
    QString valorTabelaItem(const TLinhaTabulacao& Campo);
    void textoItem(const QString& Texto, int Coluna, bool FimLinha);
    void fimLinhaItem();
    void pendente(int Coluna);
    void linhaPropria(const QString& Texto, int Coluna);
    void subtotal();
    void linhaDesconto(bool ComSaltos, int Usadas);
    bool abrirDescricaoLivre(const QString& Itens = QStringLiteral("NfSaidI"));
    // With the grades grouped, the item row in NfSaidI prints with the other
    // grades of its row on the page: their values laid over it, its serial
    // numbers theirs; the row is marked printed in Impressas.
    void sobreporGrades(QSet<QString>& Impressas);
    // Moves past the item rows whose grades' row is already printed.
    void pularGradesImpressas(const QSet<QString>& Impressas);

    // the service block
    void gravaLinhaServico(const TLinhaTabulacao& Linha, int Numero, const QString& Texto);
    QString valorServico(int Tamanho, int Decimais, double Valor) const;
    void campoTabelaServico(const TLinhaTabulacao& Linha, int Base);
    void campoMemoriaServico(const TLinhaTabulacao& Linha, int Base);
    void camposServico(const QList<TLinhaTabulacao>& Linhas, int Base);
    QString descricaoGrupo();
    QString descricaoGrade();
    QString textoLotes(bool Quantidades);

    TMotorFatura& m_;
    std::unique_ptr<TPrintFast> pf_;
    std::unique_ptr<TVlrExtenso> vlrExtenso_;
    TConjuntosTabulacao conjuntos_;
    TLeiauteTabulacao leiaute_;
    TLeiauteTabulacao leiauteServico_;

    // per run
    QString codEmpresa_;
    QString numOrdem_;
    int linhasEntreNF_ = 0;
    bool unitarioLiquido_ = false;
    bool totalLiquido_ = false;
    bool notaUnica_ = false;
    int ordem_ = 0;
    int colunaDesconto_ = 0;
    int areaItens_ = 0;
    bool primeiraNota_ = true;
    QStringList dadosAdic_;
    QString tpOperacao_;

    // per invoice and page
    QString numNF_, serie_;
    int pagina_ = 1, paginas_ = 1;
    std::array<QString, 3> extensoNota_;
    std::array<QString, 3> extensoDup_;
    QList<TDocumentoImpresso> duplicatas_;
    double vendaPaginas_ = 0;
    QString chaveAtual_;
    double totalServicos_ = 0;
    struct {
        QStringList Linhas;
        int Pagina = 1, Ultima = 1;
        double Item = 0, Bruto = 0, Desconto = 0, Liquido = 0, Iss = 0, Total = 0;
    } servico_;

    // item area
    QList<TLinhaTabulacao> descritores_;
    QString rotuloSeries_;
    QStringList pendentes_;
    int colunaPendente_ = -1;
    bool podePendente_ = true;
    int finsDeLinha_ = 0;
    bool prdNCadAchado_ = false;
    std::optional<bool> usaSusNF_;  // the operation prints references, read once
    QHash<int, QString> gradesAgrupadas_;  // the printed row of grades of each item, by its id
    std::optional<QString> seriesLinha_;   // the serial numbers of a row of grades
    QString permutaItem_;
    double descontoValor_ = 0;
    double descontoItens_ = 0;
    double ultimoDesconto_ = 0;
    double somaSubtotal_ = 0;
    QString mascaraSubtotal_;
    int tamanhoSubtotal_ = 0;
    int colunaSubtotal_ = 0;
};
