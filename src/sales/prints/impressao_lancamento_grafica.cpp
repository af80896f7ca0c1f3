/*
 * Lays a counter order out as A4 pages, either as a complete form with frames, captions and logo,
 * or as bare values for a pre-printed form. Carregar reads the branch, order, payment and item
 * data into one struct, and the constructor takes that struct with the items per page. Paginas
 * turns it into positioned elements; Texto and Desenhar both start from that result, so text and
 * drawing share one layout. The form is chosen twice, in Carregar's Grafico and the constructor's
 * Moldura: the logo and the other branch's address are loaded only under Grafico and shown only
 * under Moldura.
 */
#include "sales/prints/impressao_lancamento_grafica.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "printing/impressao_desenhada.h"
#include "sales/prints/consultas_impressao_balcao.h"
#include "sales/prints/impressao_lancamento.h"
#include "sales/prints/impressao_saida_pedido.h"

#include <QPagedPaintDevice>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;
using paginasDesenhadas::campo;

namespace lancamento_grafico_detalhe {

// Selects the order and its items in the queries, and also forms the front part of the origin key
// used to sum bank movements.
const QString kTipoLancamento = u"55"_s;
const QString kFalhaRelatorio = u"Houve um problema ao montar o relatório de Lançamentos.\r"_s;

// Page geometry, in millimetres on A4.
constexpr double kMargem = 10;
// Height of every text box, and of the caption row that sits directly above the first item.
constexpr double kLinhaGrafica = 5;
constexpr double kTopoItensLanc = 95;
// Works out to 120 mm, so the item area ends at 215 mm and the footer starts below it. Moving
// kTopoItensLanc changes this height but keeps that end fixed.
constexpr double kAlturaItens = 250 - kTopoItensLanc - 35;

}  // namespace lancamento_grafico_detalhe

using namespace lancamento_grafico_detalhe;

// Paginas divides by the items per page, so zero or a negative count falls back to 8 here.
TImpressaoLancamentoGrafica::TImpressaoLancamentoGrafica(TDadosLancamentoGrafico Dados, int QtdeItens, bool Moldura)
    : dados_(std::move(Dados)), qtdeItens_(QtdeItens > 0 ? QtdeItens : 8), moldura_(Moldura)
{
}

// Items per page from the order parameters; a missing parameter record or a value that is not
// positive gives 8. A failure is raised again with the exception's run-time type name appended to
// its message.
int TImpressaoLancamentoGrafica::FQtdeItensLancamento(TSQLConnection* Conexao)
{
    try {
        const auto paraped = TParametrosBO::getInstancia(Conexao)->BuscaParaped();
        const int qtde = paraped ? paraped->GetQtdeitenslancamentos() : 0;
        return qtde > 0 ? qtde : 8;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + u"\r"_s + QString::fromLatin1(typeid(e).name()));
    }
}

// The first condition that applies wins, so the order of the tests is the rule: a term named "30
// DIAS" hides an agreement, and an agreement hides cheques, bank and financing amounts. Amounts
// are only tested for being non-zero and are not printed. With nothing filled in the answer is
// "PARCELADO".
QString TImpressaoLancamentoGrafica::CondicaoPagamento(const QString& DescricaoPrazo, const QString& Convenio,
                                                       double Cheques, double Banco, double Financiado)
{
    if (!DescricaoPrazo.trimmed().isEmpty())
        return DescricaoPrazo.trimmed();
    if (!Convenio.trimmed().isEmpty())
        return u"CONVÊNIO - "_s + Convenio.trimmed();
    if (Cheques != 0)
        return u"PAGAMENTO EM CHEQUE(S)"_s;
    if (Banco != 0)
        return u"PAGAMENTO EM DEPÓSITO BANCÁRIO"_s;
    if (Financiado != 0)
        return u"PAGAMENTO POR FINANCEIRA"_s;
    return u"PARCELADO"_s;
}

// TotalPedido is taken from the caller and not recomputed from the items. An order that is not
// found is no error: the struct comes back with only the branch data, code, total and decimal
// places, and still yields one page.
TDadosLancamentoGrafico TImpressaoLancamentoGrafica::Carregar(TSQLConnection* Conexao, const QString& CodPedido,
                                                              double TotalPedido, int CasasQuant, int CasasValor,
                                                              bool Grafico)
{
    try {
        TDadosLancamentoGrafico d;
        d.CodEmpresa = ValoresLogin().FilialLogada;
        d.CodPedido = CodPedido;
        d.TotalPedido = TotalPedido;
        d.CasasQuant = CasasQuant;
        d.CasasValor = CasasValor;
        {
            TSQLQuery f(Conexao);
            TConsultasImpressaoBalcao::AbreFiliais(f, u"F.CODEMPRESA = :E"_s, d.CodEmpresa);
            if (!f.IsEmpty()) {
                d.NomeEmp = campo(f, u"NOMEEMPRESA"_s);
                d.TelefoneEmp = TImpressaoSaidaPedido::FFormataTelefoneRelatorio(campo(f, u"TELEFONE"_s));
                d.EnderecoEmp = (Grafico ? u"MATRIZ: "_s : QString()) + paginasDesenhadas::enderecoFilial(f);
                if (Grafico) {
                    d.Logo = f.FieldByName(u"LOGO_PRINCIPAL"_s).AsBytes();
                    d.TipoLogo = TImpressaoSaidaPedido::FTipoImagem(d.Logo);
                }
            }
        }
        if (Grafico) {
            TSQLQuery o(Conexao);
            // Of the other branches only the first row returned is used; a company with a single
            // branch leaves the address empty and Paginas skips its line.
            TConsultasImpressaoBalcao::AbreFiliais(o, u"F.CODEMPRESA <> :E"_s, d.CodEmpresa);
            if (!o.IsEmpty())
                d.EnderecoFilial1 = u"FILIAL: "_s + paginasDesenhadas::enderecoFilial(o);
        }
        TSQLQuery h(Conexao);
        TConsultasImpressaoBalcao::AbreLancamento(h, d.CodEmpresa, kTipoLancamento, CodPedido);
        if (h.IsEmpty())
            return d;
        d.CodCliente = campo(h, u"CODCLIENTE"_s);
        // The walk-in and the anonymous customer print the order's own copy.
        const bool eventual = d.CodCliente == u"99999999"_s || d.CodCliente == u"00000000"_s;
        // The order's own copy sits in the same row under the same column names with an X in
        // front, for example XNOME instead of NOME.
        const auto cliente = [&](const QString& Coluna) { return campo(h, eventual ? u"X"_s + Coluna : Coluna); };
        d.Cliente = cliente(u"NOME"_s);
        d.Endereco = cliente(u"ENDERECO"_s);
        d.Bairro = cliente(u"BAIRRO"_s);
        d.Cidade = cliente(u"CIDADE"_s);
        d.Estado = cliente(u"ESTADO"_s);
        d.CgcCpf = cliente(u"CGCCPF"_s);
        d.InscEst = cliente(u"INSCEST"_s);
        d.Vendedor = campo(h, u"NOMEVENDEDOR"_s);
        d.DataPedido = h.FieldByName(u"DATAPEDIDO"_s).AsDateTime().date().toString(u"dd/MM/yyyy"_s);
        d.Frete = h.FieldByName(u"FRETE"_s).AsFloat();
        d.Observacao1 = campo(h, u"OBSERVACAO1"_s);
        // Bank movements are looked up by type and order code joined, so order 000123 is searched
        // as 55000123; the financed sum uses the order code alone.
        const double banco = TMovibanDao(Conexao).SomaDaOrigem(kTipoLancamento + CodPedido);
        const double financiado = TFormaFinanciamentoDAO(Conexao).SomaFinanciadaDaVenda(CodPedido);
        // A term description counts only when the order itself carries a term code; otherwise an
        // empty text is passed and the choice moves on to the agreement and the amounts.
        d.CondicaoPagamento =
            CondicaoPagamento(campo(h, u"CODPRAZO"_s).isEmpty() ? QString() : campo(h, u"DESCPRAZO"_s),
                              campo(h, u"NOMECONVENIO"_s), h.FieldByName(u"VLRCHEQUES"_s).AsFloat(), banco,
                              financiado);
        // The discount printed joins the one on the order header with the one obtained for its
        // items: 5.00 and 3.00 print as 8.00.
        d.DescTotal = h.FieldByName(u"DESCONTOVLR"_s).AsFloat()
                      + TPedidoiDaoImpl(Conexao).DescontosDoLancamento(d.CodEmpresa, CodPedido);

        TSQLQuery i(Conexao);
        TConsultasImpressaoBalcao::AbreItensLancamento(i, d.CodEmpresa, kTipoLancamento, CodPedido);
        for (; !i.Eof(); i.Next())
            d.Itens << TDadosLancamentoGrafico::Item{campo(i, u"CODPROD"_s), campo(i, u"DESCRICAO"_s),
                                                     campo(i, u"UNIDADESAIDA"_s), i.FieldByName(u"QUANTIDADE"_s).AsFloat(),
                                                     i.FieldByName(u"PRECOUNIT"_s).AsFloat()};
        return d;
    } catch (const std::exception& e) {
        throw Exception(kFalhaRelatorio + MensagemDe(e));
    }
}

// Builds everything anew from the loaded data on each call and changes no state.
paginasDesenhadas::Paginas TImpressaoLancamentoGrafica::Paginas() const
{
    const TDadosLancamentoGrafico& d = dados_;
    paginasDesenhadas::Paginas paginas;
    // Division rounded up, with at least one page so that an order without items still prints its
    // header and footer: with 8 per page, 8 items give 1 page and 17 give (17 + 7) / 8 = 3.
    const int blocos = std::max<int>(1, (d.Itens.size() + qtdeItens_ - 1) / qtdeItens_);
    // The rows share out the fixed item area, so the footer never moves: 8 items per page get 15
    // mm each, 12 get 10 mm.
    const double alturaItem = kAlturaItens / qtdeItens_;
    const auto valor = [&](double V) { return formatoBR::numero(V, d.CasasValor); };
    for (int b = 0; b < blocos; ++b) {
        QList<TElementoSaida> p;
        // Captions print only on the graphic form: the pre-printed one has them.
        const auto rotulo = [&](double X, double Y, double L, const QString& Texto) {
            if (moldura_)
                p << TElementoSaida{QRectF(kMargem + X, Y, L, kLinhaGrafica), Texto, false};
        };
        // Unlike rotulo, adds its text on both forms, so the positions used for values must also
        // match the pre-printed paper.
        const auto dado = [&](double X, double Y, double L, const QString& Texto) {
            p << TElementoSaida{QRectF(kMargem + X, Y, L, kLinhaGrafica), Texto, false};
        };
        if (moldura_) {
            p << TElementoSaida{QRectF(kMargem, 10, 190, 35), {}, true};
            p << TElementoSaida{QRectF(kMargem, 48, 190, 40), {}, true};
            p << TElementoSaida{QRectF(kMargem, kTopoItensLanc - kLinhaGrafica, 190, kAlturaItens + kLinhaGrafica),
                                {}, true};
            // The branch's header is printed on the form itself otherwise.
            dado(60, 12, 130, d.NomeEmp);
            dado(60, 17, 130, d.EnderecoEmp);
            if (!d.EnderecoFilial1.isEmpty())
                dado(60, 22, 130, d.EnderecoFilial1);
            dado(60, 27, 130, d.TelefoneEmp);
            dado(60, 32, 130, d.CodEmpresa == u"00"_s ? u"MATRIZ"_s : u"FILIAL "_s + d.CodEmpresa);
        }
        rotulo(0, 38, 20, u"PEDIDO"_s);
        dado(20, 38, 40, d.CodPedido);
        rotulo(70, 38, 80, u"1ª VIA - CONTROLE DE ENTREGA"_s);
        // Page number and page count, such as 2/3.
        dado(160, 38, 30, u"%1/%2"_s.arg(b + 1).arg(blocos));
        rotulo(0, 50, 20, u"Cliente:"_s);
        dado(20, 50, 170, d.CodCliente + u" - "_s + d.Cliente);
        rotulo(0, 55, 20, u"Endereço:"_s);
        dado(20, 55, 110, d.Endereco);
        rotulo(130, 55, 15, u"Bairro:"_s);
        dado(145, 55, 45, d.Bairro);
        rotulo(0, 60, 20, u"Cidade:"_s);
        dado(20, 60, 110, d.Cidade + u" - "_s + d.Estado);
        rotulo(0, 65, 20, u"CNPJ/CPF:"_s);
        dado(20, 65, 60, d.CgcCpf);
        rotulo(90, 65, 20, u"Insc. Est.:"_s);
        dado(110, 65, 80, d.InscEst);
        rotulo(0, 72, 30, u"Condição:"_s);
        dado(30, 72, 160, d.CondicaoPagamento);
        rotulo(0, 77, 20, u"Vendedor:"_s);
        dado(20, 77, 100, d.Vendedor);
        rotulo(130, 77, 15, u"Data:"_s);
        dado(145, 77, 45, d.DataPedido);
        if (moldura_) {
            const double t = kTopoItensLanc - kLinhaGrafica;
            rotulo(0, t, 25, u"CÓD. PRODUTO"_s);
            rotulo(25, t, 75, u"DESCRIÇÃO DO PRODUTO"_s);
            rotulo(100, t, 15, u"UNID."_s);
            rotulo(115, t, 25, u"QUANTIDADE"_s);
            rotulo(140, t, 25, u"VALOR UNITÁRIO"_s);
            rotulo(165, t, 25, u"VALOR TOTAL"_s);
        }
        // Page b takes its own slice of the item list: with 8 per page, the second page holds
        // indexes 8 to 15, and the minimum stops a partly filled last page at the end of the list.
        for (int i = b * qtdeItens_; i < std::min<int>(d.Itens.size(), (b + 1) * qtdeItens_); ++i) {
            const auto& it = d.Itens[i];
            // The index is made relative to the page first: item 9 on the second page of 8 is row
            // 1, at 95 + 15 = 110 mm.
            const double y = kTopoItensLanc + (i - b * qtdeItens_) * alturaItem;
            dado(0, y, 25, it.CodProd);
            dado(25, y, 75, it.Produto);
            dado(100, y, 15, it.Unidade);
            dado(115, y, 25, formatoBR::numero(it.Quantidade, d.CasasQuant));
            dado(140, y, 25, valor(it.PrecoUnit));
            // No discount enters the line total; discounts appear only as one sum in the footer.
            dado(165, y, 25, valor(it.Quantidade * it.PrecoUnit));
        }
        // The footer starts at 218 mm and is repeated on every page with the figures of the whole
        // order, not page subtotals.
        const double pe = kTopoItensLanc + kAlturaItens + 3;
        rotulo(0, pe, 35, u"FRETE............:"_s);
        dado(35, pe, 40, valor(d.Frete));
        rotulo(0, pe + 5, 35, u"DESCONTO.....:"_s);
        dado(35, pe + 5, 40, valor(d.DescTotal));
        rotulo(120, pe, 35, u"TOTAL DO PEDIDO"_s);
        dado(155, pe, 35, valor(d.TotalPedido));
        rotulo(0, pe + 12, 30, u"OBSERVAÇÕES:"_s);
        dado(30, pe + 12, 160, d.Observacao1);
        paginas << p;
    }
    return paginas;
}

QStringList TImpressaoLancamentoGrafica::Texto() const { return paginasDesenhadas::Texto(Paginas()); }

int TImpressaoLancamentoGrafica::Desenhar(QPagedPaintDevice& Dispositivo) const
{
    // The pre-printed form gets an empty logo even when one was loaded.
    return paginasDesenhadas::Desenhar(Dispositivo, Paginas(), moldura_ ? dados_.Logo : QByteArray(),
                                       moldura_ ? dados_.TipoLogo : QString());
}

void TImpressaoLancamentoGrafica::PImprimeLancamentoGrafico(IImpressaoDesenhada& Saida, const QString& Destino,
                                                            const QString& Bandeja) const
{
    // The drawing is passed as a callback that captures this object, so the object must still
    // exist whenever the callback runs.
    paginasDesenhadas::Imprimir(
        Saida, Destino, u"Lançamentos"_s,
        [this](QPagedPaintDevice& Dispositivo) { return Desenhar(Dispositivo); }, Bandeja, true, kFalhaRelatorio);
}
