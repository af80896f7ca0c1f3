/*
 * Reads an exit authorisation from the database, lays it out on A4 pages and sends them to a
 * preview or the printer. Carregar fills a TDadosImpressaoSaida, which the caller hands to the
 * constructor. Paginas turns that data into placed elements, and both Texto and Desenhar start
 * from its result, so a change of layout reaches the text and the drawing together. Carregar's
 * Grafico and the constructor's Moldura are separate flags: the caller has to make the same choice
 * in both, or a framed page comes out without its logo.
 */
#include "sales/prints/impressao_saida_pedido.h"
#include "sales/prints/paginas_desenhadas.h"

#include "sales/prints/impressao_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "printing/impressao_desenhada.h"
#include "sales/prints/consultas_impressao_balcao.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace impressao_saida_detalhe {

using paginasDesenhadas::campo;

// The call needs its namespace: unqualified, the name would mean this function and recurse without
// end.
QString enderecoFilial(TSQLQuery& f) { return u"FILIAL: "_s + paginasDesenhadas::enderecoFilial(f); }

// Page geometry, in millimetres on A4.
constexpr double kEsquerda = 10;
constexpr double kLargura = 190;
constexpr double kLinha = 5;
constexpr double kTopoItens = 80;
// 250 - 80 - 40 = 130 mm, so the items run from 80 to 210 and the foot starts below them. A text
// box is kLinha high, so rows stay apart up to 130 / 5 = 26 items per page.
constexpr double kAlturaBloco = 250 - kTopoItens - 40;

}  // namespace impressao_saida_detalhe

using namespace impressao_saida_detalhe;

// A count of 0 or less becomes 8, because Paginas divides by qtdeItens_.
TImpressaoSaidaPedido::TImpressaoSaidaPedido(TDadosImpressaoSaida Dados, int QtdeItens, bool Moldura)
    : dados_(std::move(Dados)), qtdeItens_(QtdeItens > 0 ? QtdeItens : 8), moldura_(Moldura)
{
}

// Keeps the digits alone, takes off the country code, then the area code, and picks the format by
// what is left. "+55 (41) 98888-7777" becomes 5541988887777, then 41988887777, then area 41 and
// number 988887777, printed as "+55 (41) 9 8888-7777".
QString TImpressaoSaidaPedido::FFormataTelefoneRelatorio(const QString& Telefone)
{
    QString digitos;
    for (const QChar c : Telefone)
        if (c.isDigit())
            digitos += c;
    QString prefixo;
    if (digitos.startsWith(u"55"_s)) {
        prefixo = u"+55"_s;
        digitos = digitos.mid(2);
    }
    QString area;
    QString numero = digitos;
    // Eight or nine digits are a number without an area code; only from ten on are the first two
    // split off.
    if (digitos.size() >= 10) {
        area = digitos.left(2);
        numero = digitos.mid(2);
    }
    QString texto;
    if (numero.size() == 8)
        texto = area.isEmpty() ? u"%1-%2"_s.arg(numero.left(4), numero.mid(4))
                               : u"(%1) %2-%3"_s.arg(area, numero.left(4), numero.mid(4));
    else if (numero.size() == 9 && numero.startsWith(u'9'))
        texto = area.isEmpty() ? u"%1 %2-%3"_s.arg(numero.left(1), numero.mid(1, 4), numero.mid(5))
                               : u"(%1) %2 %3-%4"_s.arg(area, numero.left(1), numero.mid(1, 4), numero.mid(5));
    else
        return {};
    return prefixo.isEmpty() ? texto : prefixo + u' ' + texto;
}

// The names returned are also the format names that paginasDesenhadas::Desenhar gives to QImage,
// so they must stay ones Qt knows. An empty result means that no logo is drawn.
QString TImpressaoSaidaPedido::FTipoImagem(const QByteArray& Dados)
{
    // PNG's signature, the longest compared, has 8 bytes; shorter data is refused whatever it
    // begins with.
    if (Dados.size() < 8)
        return {};
    if (Dados.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        return u"JPEG"_s;
    if (Dados.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8)))
        return u"PNG"_s;
    if (Dados.startsWith("BM"))
        return u"BMP"_s;
    return {};
}

QString TImpressaoSaidaPedido::FLinhaLista(const QStringList& Lista, int N)
{
    return N >= 1 && N <= Lista.size() ? Lista.at(N - 1) : QString();
}

TDadosImpressaoSaida TImpressaoSaidaPedido::Carregar(TSQLConnection* Conexao, const QString& CodAutorizacao,
                                                     const QString& PCodPedidoAnterior, bool Grafico)
{
    try {
        TDadosImpressaoSaida d;
        d.CodEmpresa = ValoresLogin().FilialLogada;
        d.CodAutorizacao = CodAutorizacao;
        {
            TSQLQuery f(Conexao);
            TConsultasImpressaoBalcao::AbreFiliais(f, u"F.CODEMPRESA = :E"_s, d.CodEmpresa);
            if (!f.IsEmpty()) {
                d.NomeEmp = campo(f, u"NOMEEMPRESA"_s);
                d.EmailEmp = campo(f, u"EMAIL"_s);
                d.TelefoneEmp = FFormataTelefoneRelatorio(campo(f, u"TELEFONE"_s));
                d.Cidade = campo(f, u"CIDADE"_s);
                d.Estado = campo(f, u"ESTADO"_s);
                if (Grafico) {
                    d.Logo = f.FieldByName(u"LOGO_PRINCIPAL"_s).AsBytes();
                    d.TipoLogo = FTipoImagem(d.Logo);
                }
                // The plain form prints the logged branch's own address. So does the graphic form,
                // except for the head office "00", which shows the first other branch the query
                // returns, or a fixed text when there is none.
                if (!Grafico) {
                    d.FilialEndereco = enderecoFilial(f);
                } else if (d.CodEmpresa != u"00"_s) {
                    d.CodFilial = d.CodEmpresa;
                    d.FilialEndereco = enderecoFilial(f);
                } else {
                    TSQLQuery o(Conexao);
                    TConsultasImpressaoBalcao::AbreFiliais(o, u"F.CODEMPRESA <> :E"_s, u"00"_s);
                    if (o.IsEmpty()) {
                        d.FilialEndereco = u"SOMENTE A MATRIZ CADASTRADA."_s;
                    } else {
                        d.CodFilial = campo(o, u"CODEMPRESA"_s);
                        d.FilialEndereco = enderecoFilial(o);
                    }
                }
            }
        }
        TSQLQuery h(Conexao);
        TConsultasImpressaoBalcao::AbreAutorizacao(h, PCodPedidoAnterior, d.CodEmpresa, CodAutorizacao);
        // Not a failure: the caller gets the branch and the number without customer or items, and
        // Paginas still makes one page of them.
        if (h.IsEmpty())
            return d;
        // A register's empty field takes the occasional customer's.
        auto cliente = [&](const QString& Registro, const QString& Eventual) {
            // campo trims, so a field of blanks counts as empty too. The choice is made field by
            // field: a registered customer with a name but no phone prints NOME together with
            // XFONE.
            const QString v = campo(h, Registro);
            return v.isEmpty() ? campo(h, Eventual) : v;
        };
        d.Cliente = cliente(u"NOME"_s, u"XNOME"_s);
        d.Fantasia = campo(h, u"NOMEFANTASIA"_s);
        d.Endereco = cliente(u"ENDERECO"_s, u"XENDERECO"_s);
        d.Bairro = cliente(u"BAIRRO"_s, u"XBAIRRO"_s);
        d.Cep = cliente(u"CEP"_s, u"XCEP"_s);
        d.Fone = cliente(u"FONE"_s, u"XFONE"_s);
        d.CidadeCliente = cliente(u"CIDADECLI"_s, u"XCIDADE"_s);
        d.EstadoCliente = cliente(u"ESTADOCLI"_s, u"XESTADO"_s);
        d.Vendedor = campo(h, u"NOMEVENDEDOR"_s);
        d.DataEntrega = h.FieldByName(u"DATAENTREGA"_s).AsDateTime().date().toString(u"dd/MM/yyyy"_s);
        d.Observacao1 = campo(h, u"OBSERVACAO1"_s);
        d.NomeTransp = campo(h, u"NOMETRANSP"_s);
        d.PlacaTransp = campo(h, u"PLACATRANSP"_s);
        d.PedidosSaida = campo(h, u"PEDIDOSSAIDA"_s);
        d.CodTranspt = campo(h, u"CODTRANSPT"_s);

        TSQLQuery i(Conexao);
        TConsultasImpressaoBalcao::AbreItensAutorizacao(i, d.CodEmpresa, CodAutorizacao);
        for (; !i.Eof(); i.Next())
            d.Itens << TDadosImpressaoSaida::Item{campo(i, u"CODPROD"_s), campo(i, u"DESCRICAO"_s),
                                                  campo(i, u"UNIDADESAIDA"_s), i.FieldByName(u"QUANTIDADE"_s).AsFloat()};
        return d;
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (u"Houve um problema ao montar o relatório de Saídas/Pedidos.\r"_s + MensagemDe(e)).toStdString());
    }
}

void TImpressaoSaidaPedido::PIncrementaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodAutorizacao, const QString& CodCliente)
{
    // "66" is the order type of exit authorisations. PImprimeAutorizacaoFR doesn't call this
    // method, so counting the print is left to the caller.
    TImpressaoLancamento::AtualizaVezesImpresso(Conexao, CodEmpresa, u"66"_s, CodAutorizacao, CodCliente);
}

// Builds one page per block of qtdeItens_ items and repeats header and foot on each. Row positions
// depend on the block size, not on how many items a page holds, so a half-empty last page still
// lines up with a pre-printed form.
QList<QList<TElementoSaida>> TImpressaoSaidaPedido::Paginas() const
{
    const TDadosImpressaoSaida& d = dados_;
    QList<QList<TElementoSaida>> paginas;
    // Rounds up: with 8 per page, 9 items give (9 + 7) / 8 = 2 pages. No items give 0, raised to 1
    // so that header and foot still print.
    const int blocos = std::max<int>(1, (d.Itens.size() + qtdeItens_ - 1) / qtdeItens_);
    const double alturaItem = kAlturaBloco / qtdeItens_;
    for (int b = 0; b < blocos; ++b) {
        QList<TElementoSaida> p;
        auto texto = [&](double X, double Y, double L, const QString& Rotulo, const QString& Valor) {
            // The plain layout prints only the data, where the form has its captions.
            const QString t = moldura_ && !Rotulo.isEmpty() ? Rotulo + u": "_s + Valor : Valor;
            p << TElementoSaida{QRectF(kEsquerda + X, Y, L, kLinha), t, false};
        };
        if (moldura_) {
            p << TElementoSaida{QRectF(kEsquerda, 10, kLargura, 60), {}, true};
            p << TElementoSaida{QRectF(kEsquerda, kTopoItens - kLinha, kLargura, kAlturaBloco + kLinha), {}, true};
            texto(60, 12, 130, {},
                  d.CodEmpresa == u"00"_s ? u"MATRIZ"_s : u"FILIAL "_s + d.CodEmpresa);
        }
        texto(60, 17, 130, {}, d.NomeEmp);
        texto(60, 22, 130, {}, d.FilialEndereco);
        texto(60, 27, 130, moldura_ ? u"Fone"_s : QString(), d.TelefoneEmp + u"  "_s + d.EmailEmp);
        texto(0, 35, 120, u"AUTORIZAÇÃO DE SAÍDA Nº"_s, d.CodAutorizacao);
        texto(130, 35, 60, u"Página"_s, u"%1/%2"_s.arg(b + 1).arg(blocos));
        texto(0, 42, 190, u"Cliente"_s, d.Cliente + (d.Fantasia.isEmpty() ? QString() : u" ("_s + d.Fantasia + u')'));
        texto(0, 47, 190, u"Endereço"_s, d.Endereco + u" - "_s + d.Bairro + u" - CEP "_s + d.Cep);
        texto(0, 52, 120, u"Cidade"_s, d.CidadeCliente + u" - "_s + d.EstadoCliente);
        texto(130, 52, 60, u"Fone"_s, d.Fone);
        texto(0, 57, 190, u"Pedidos"_s, d.PedidosSaida);
        texto(0, 62, 190, u"Vendedor"_s, d.Vendedor);
        if (moldura_) {
            texto(0, kTopoItens - kLinha, 25, {}, u"Código"_s);
            texto(25, kTopoItens - kLinha, 120, {}, u"Produto"_s);
            texto(145, kTopoItens - kLinha, 15, {}, u"Unid."_s);
            texto(160, kTopoItens - kLinha, 30, {}, u"Quantidade"_s);
        }
        // With 9 items and 8 per page, the second page (b = 1) runs from 8 to min(9, 16) = 9, a
        // single item. Subtracting b * qtdeItens_ puts it back on the top row at 80 mm; a next row
        // would lie 130 / 8 = 16.25 mm lower.
        for (int i = b * qtdeItens_; i < std::min<int>(d.Itens.size(), (b + 1) * qtdeItens_); ++i) {
            const auto& it = d.Itens[i];
            const double y = kTopoItens + (i - b * qtdeItens_) * alturaItem;
            texto(0, y, 25, {}, it.CodProd);
            texto(25, y, 120, {}, it.Produto);
            texto(145, y, 15, {}, it.Unidade);
            texto(160, y, 30, {}, formatoBR::numero(it.Quantidade, 2));
        }
        // 80 + 130 + 5 = 215 mm, the same on a full and on a half-empty page.
        const double pe = kTopoItens + kAlturaBloco + 5;
        texto(0, pe, 60, u"Data da Entrega"_s, d.DataEntrega);
        texto(70, pe, 120, u"Transportadora"_s, d.CodTranspt + u" "_s + d.NomeTransp);
        texto(0, pe + 5, 60, u"Placa"_s, d.PlacaTransp);
        texto(0, pe + 10, 190, u"Observações"_s, d.Observacao1);
        if (moldura_)
            texto(0, pe + 25, 190, {}, u"Recebi as mercadorias acima: ____________________________________"_s);
        paginas << p;
    }
    return paginas;
}

QStringList TImpressaoSaidaPedido::Texto() const { return paginasDesenhadas::Texto(Paginas()); }

int TImpressaoSaidaPedido::Desenhar(QPagedPaintDevice& Dispositivo) const
{
    // The plain form passes an empty type, which keeps the logo off the page even if one was
    // loaded.
    return paginasDesenhadas::Desenhar(Dispositivo, Paginas(), moldura_ ? dados_.Logo : QByteArray(),
                                       moldura_ ? dados_.TipoLogo : QString());
}

void TImpressaoSaidaPedido::PImprimeAutorizacaoFR(IImpressaoDesenhada& Saida, const QString& Destino,
                                                  const QString& Bandeja) const
{
    // The lambda holds this, so the object must live for as long as Saida may call it. The false
    // asks for Bandeja's tray on the first page only.
    paginasDesenhadas::Imprimir(
        Saida, Destino, u"Saídas/Pedidos"_s,
        [this](QPagedPaintDevice& Dispositivo) { return Desenhar(Dispositivo); }, Bandeja, false, u"Houve um problema ao montar o relatório de Saídas/Pedidos.\r"_s);
}
