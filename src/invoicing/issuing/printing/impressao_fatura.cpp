// The older billing run's invoices on pre-printed forms: the run over the
// order's invoices and pages, the header and footer rows of the layout, the
// amount in words and the receivables the forms carry.
#include "invoicing/issuing/printing/consultas_impressao_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraorc.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "refdata/localidades/cidades_dao.h"
#include "rotinas/impressao/configura_impressao.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Amounts formatted with this mask carry thousands points, so code that reads one back as a number
// strips the points first, as PImprimeNota does for the first bill.
const QString kMascaraValorImpressaoFatura = u"###,###,##0.00"_s;

// A layout row's name upper-cased with its accented i and c read plain.
QString nomeSimplesImpressaoFatura(const QString& Nome)
{
    // Upper-casing first means just the capital forms need replacing: "X da Saída" becomes "X DA
    // SAIDA". Other accents stay.
    QString n = Nome.toUpper();
    n.replace(u'Í', u'I').replace(u'Ç', u'C');
    return n;
}

// The mask digits ('9') take the next characters of the text, the other
// mask characters are copied; characters the text lacks print as blanks.
QString mascaraDocumentoImpressaoFatura(const QString& Texto, const QString& Mascara)
{
    QString r;
    qsizetype k = 0;
    // The text "12345678901" under "999.999.999-99" gives "123.456.789-01". Text left over when
    // the mask ends is dropped.
    for (const QChar c : Mascara) {
        if (c == u'9')
            r += k < Texto.size() ? Texto.at(k++) : u' ';
        else
            r += c;
    }
    return r;
}

// The number after Prefixo in a name such as "Valor 3"; "Valor 1 2" counts
// as 1. 0 when the name is not of that kind.
int numeroNomeImpressaoFatura(const QString& Nome, const QString& Prefixo)
{
    // The match is case-sensitive. "Valor dos Produtos" also starts with "Valor ", but "dos
    // Produtos" is no number, so the result is 0 and campoNomeado goes on to its later branches.
    if (!Nome.startsWith(Prefixo))
        return 0;
    QString resto = Nome.mid(Prefixo.size()).trimmed();
    if (resto == u"1 2"_s)
        return 1;
    bool ok = false;
    const int k = resto.toInt(&ok);
    return ok ? k : 0;
}

}  // namespace

TImpressaoFatura::TImpressaoFatura(TMotorFatura& Motor)
    : m_(Motor),
      pf_(std::make_unique<TPrintFast>()),
      vlrExtenso_(std::make_unique<TVlrExtenso>()),
      conjuntos_(Motor.Conexao(), {"NfSaidC", "NfSaidI", "Cliente", "Cidades", "CondPag", "Produto", "PrdNCad",
                                   "Unidades", "BaixaNF", "OrcCabe", "PedidoC", "CompProd", "TranspNF", "ComplNf",
                                   "QPreterc", "ProdCliente", "NfSaidISrv", "PedidoI"})
{
    // Starting values; PImprimeNota runs the print set-up over this same object and then switches
    // PageHeader off again.
    pf_->PrinterName = pfEpson9pinos;
    pf_->PrinterPort = u"LPT1"_s;
    pf_->QtLines = 66;
    pf_->PageHeader = false;
    pf_->Windows().PrintForWindows = false;
    vlrExtenso_->setMoedaNoSingular(u"Real"_s);
    vlrExtenso_->setMoedaNoPlural(u"Reais"_s);
    vlrExtenso_->setTipoDoTexto(ttMaiuscula);
}

TImpressaoFatura::~TImpressaoFatura() = default;

// ---- output ------------------------------------------------------------------

void TImpressaoFatura::imprimir(const QString& Texto, int Coluna, bool FimLinha)
{
    pf_->ImprimeTexto(QString(), Texto, Coluna, FimLinha);
}

// The count is relative to the current line, not a position on the form; zero or less moves
// nothing.
void TImpressaoFatura::saltar(int Linhas)
{
    for (int i = 0; i < Linhas; ++i)
        imprimir(QString(), 0, true);
}

QString TImpressaoFatura::formata(const QString& Mascara, double Valor) const
{
    QString s;
    pf_->FormataNumero(Mascara, s, Valor);
    return s;
}

// Read back as a number (thousands points removed, empty 0), formatted with
// the mask (the general number format without one), trimmed and padded on
// the left to Tamanho.
QString TImpressaoFatura::releitura(const QString& Texto, const QString& Mascara, int Tamanho) const
{
    // "1.234,50" loses its point and is read as 1234.5. The comma is the decimal mark here, so a
    // text that still used a point for decimals would be read wrongly.
    QString t = Texto.trimmed();
    t.remove(u'.');
    const double lido = t.isEmpty() ? 0 : FValorTexto(t);
    const QString formatado =
        Mascara.isEmpty() ? QString::number(lido, 'g', 15).replace(u'.', u',') : formata(Mascara, lido).trimmed();
    return Tamanho > 0 ? FAlinhaDireita(Tamanho, formatado) : formatado;
}

QString TImpressaoFatura::renderiza(double Valor, const QString& Mascara, int Tamanho) const
{
    // Without a mask the decimal point has to become a comma before releitura, which drops points
    // as thousands marks: 12.5 goes on as "12,5", while "12.5" would be read back as 125.
    QString t = Mascara.isEmpty() ? QString::number(Valor, 'g', 15).replace(u'.', u',') : formata(Mascara, Valor).trimmed();
    if (Tamanho >= 1)
        t = t.left(Tamanho);
    return releitura(t, Mascara, Tamanho);
}

// A header value at the row's column; on every page but the last of an
// invoice, a row marked for it prints asterisks instead.
void TImpressaoFatura::campoCabecalho(const TLinhaTabulacao& Linha, const QString& Texto)
{
    QString t = Texto;
    // An invoice of one page never gets asterisks, as page 1 is also its last. The width is the
    // row's size without its sign, or the length of the text when the size is 0: on page 1 of 2, a
    // size of -10 prints ten asterisks.
    if (MarcaSim(Linha.GetAsteriscosSeNaoUltPagina()) && pagina_ < paginas_) {
        const int n = Linha.GetTamanho() != 0 ? qAbs(Linha.GetTamanho()) : static_cast<int>(Texto.size());
        t = QString(n, u'*');
    }
    imprimir(t, Linha.GetColuna(), false);
}

// ---- amount in words and masks -------------------------------------------------

QString TImpressaoFatura::CasasDecimais(int Decimais)
{
    return formatoTabulacao::MascaraDecimais(Decimais);
}

std::array<QString, 3> TImpressaoFatura::ValorExtenso(const QString& Tipo, double Valor)
{
    // Rounded to two decimals before it is spelled out. The speller is shared by the invoice and
    // bill amounts, so the value is set on each call.
    vlrExtenso_->setValor(FArredondaFormato(2, Valor));
    const TLinhaTabulacao* linha = nullptr;
    // Declared outside the branch because linha may point to a row of this layout, which must
    // still exist when the width is read below.
    TLeiauteTabulacao pedido;
    if (Tipo == u"N"_s) {
        // During a run PImprimeNota has already read the layout; this covers a call made before
        // that.
        if (!leiaute_.Existe())
            leiaute_ = TLeiauteTabulacao::LerNotaFiscal(m_.Conexao(), TMotorFatura::Filial(), serie_);
        linha = leiaute_.Linha(u"Extenso 1"_s);
    } else {
        pedido = TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Pedido);
        linha = pedido.Linha(Tipo == u"P"_s ? u"Extenso 1"_s : u"Extenso 1 Dup"_s);
    }
    // A missing row, or one without a positive size, falls back to lines of 35 characters.
    const int largura = linha && linha->GetTamanho() > 0 ? linha->GetTamanho() : 35;
    const QStringList linhas = formatoTabulacao::LinhasExtenso(vlrExtenso_->Texto(), largura);
    // value() gives an empty text for a line that was not needed, so a short amount leaves the
    // later lines empty; lines past the third are left out.
    return {linhas.value(0), linhas.value(1), linhas.value(2)};
}

// ---- receivables --------------------------------------------------------------

QList<TImpressaoFatura::TDocumentoImpresso> TImpressaoFatura::MatrizDocuRec(const QString& NumOrdem,
                                                                             const QString& NumeroNota)
{
    // Builds the list in three steps: the order's receivables, then a row for money paid in cash,
    // then, when the conditions further down hold, the quote's instalments in place of everything
    // gathered so far.
    QList<TDocumentoImpresso> linhas;
    const auto parafat = m_.Parametros()->RetornaParafat();
    const QString codCliente = m_.Entrada().Cliente() ? m_.Entrada().Cliente()->GetCodcliente() : QString();
    const QDate movimento = TMotorFatura::DataMovimento();
    if (!NumOrdem.trimmed().isEmpty()) {
        TSQLQuery q(m_.Conexao());
        TDocurecDao(m_.Conexao()).AbreParaImpressao(q, TMotorFatura::Filial(), codCliente,
                                                    TMotorFatura::TipoPedidoNota + NumOrdem);
        // A first pass counts the rows because the discount share below depends on their number.
        // The count is taken before the filters, so an order whose receivables are all skipped
        // does not fall back to the due dates of the billing run.
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++n;
        // With this on, a receivable is kept when the first 8 characters of its document equal the
        // invoice number exactly, which ties each bill to its own invoice.
        const bool umPorNota = parafat && MarcaSim(parafat->GetUmreceberpornota()) &&
                               m_.Marcado(u"CheckImprimir"_s);
        // The financial discount is spread evenly over the order's receivables and added back to
        // each. With a discount of 30 and 3 receivables the share is 10, so a bill of 100.00 with
        // its own discount of 5.00 prints 105.00.
        const double parte = parafat && MarcaSim(parafat->GetDescfinancnf()) && n > 0
                                 ? m_.Financeiro().DescontoFinanceiro() / n
                                 : 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString documento = q.FieldByName(u"CODDOCTO"_s).AsString();
            if (umPorNota && documento.left(8) != NumeroNota)
                continue;
            if (q.FieldByName(u"CODCLIENTE"_s).AsString() != codCliente)
                continue;
            const QDate vencimento = q.FieldByName(u"DT_VENCIMENTO"_s).AsDateTime().date();
            // A bill due on the billing date itself prints "A VISTA" instead of the date.
            linhas << TDocumentoImpresso{
                documento,
                vencimento == movimento ? u"A VISTA"_s : vencimento.toString(u"dd/MM/yyyy"_s),
                formata(kMascaraValorImpressaoFatura, q.FieldByName(u"VALORDOCTO"_s).AsFloat() -
                                           q.FieldByName(u"VALORDESC"_s).AsFloat() + parte)
                    .trimmed()};
        }
        // An order without receivables prints the due dates its payment
        // condition gives, worked out by the billing run.
        if (n == 0)
            for (const QStringList& d : m_.Execucao().VencimentosSemReceber())
                linhas << TDocumentoImpresso{d.value(0), d.value(1), d.value(2)};
    }
    // Cash goes after the receivables and has no document number. When there are no other rows it
    // becomes the first one, and its empty document then lets the quote's instalments take over.
    const double dinheiro =
        TEncefatDao(m_.Conexao()).ValorDinheiro(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, NumOrdem);
    if (dinheiro > 0)
        linhas << TDocumentoImpresso{QString(), u"A VISTA"_s, formata(kMascaraValorImpressaoFatura, dinheiro).trimmed()};

    // The instalments typed on the quote the order came from take the place
    // of receivables without a document, when the branch says so.
    const auto paraorc = m_.Parametros()->BuscaParaorc();
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    // Just the first row is looked at: receivables followed by a cash row keep the list, since the
    // first row has a document. The order is tested for null before its fields are used for the
    // quote check.
    if (!paraorc || paraorc->GetPrazoprioridadeparcavulsa().trimmed().isEmpty() || !pedido ||
        (!linhas.isEmpty() && !linhas.constFirst().Documento.isEmpty()) ||
        !m_.Entrada().FVerificaOrcImportado(pedido->GetCodempresa(), pedido->GetCodorc()))
        return linhas;
    TSQLQuery orc(m_.Conexao());
    TOrccabeDaoImpl(m_.Conexao()).AbreOrcamento(orc, pedido->GetCodempresaorc(), pedido->GetCodorc());
    if (orc.Eof())
        return linhas;
    // Six rows from the start, so that instalment n stays at position n - 1. If the second has no
    // due date its row stays blank and the third still prints under "Vencimento 3". The cash row
    // added above is dropped too.
    linhas = QList<TDocumentoImpresso>(6);
    for (int n = 1; n <= 6; ++n) {
        const TField& vencimento = orc.FieldByName(u"VENCPARC0%1"_s.arg(n));
        if (vencimento.IsNull())
            continue;
        linhas[n - 1] = {QString(), vencimento.AsDateTime().date().toString(u"dd/MM/yyyy"_s),
                         formata(kMascaraValorImpressaoFatura, orc.FieldByName(u"VLRPARC0%1"_s.arg(n)).AsFloat()).trimmed()};
    }
    return linhas;
}

// ---- the run -----------------------------------------------------------------

void TImpressaoFatura::lerOpcoes()
{
    // Reads the switches from leiaute_, so the layout has to be loaded first; the page, item and
    // subtotal logic relies on these fields for the rest of the run.
    linhasEntreNF_ = leiaute_.ValorFixo(u"Linhas Entre NF"_s);
    // True when the row is in the layout but not marked as printed; a layout without the row gives
    // false.
    const auto liquido = [this](const QString& Nome) {
        const TLinhaTabulacao* l = leiaute_.Linha(Nome);
        return l && !MarcaSim(l->GetSelecionado_Impresso());
    };
    unitarioLiquido_ = liquido(tabulacao::ValorUnitarioDesc);
    totalLiquido_ = liquido(tabulacao::TotalItemDesc);
    notaUnica_ = leiaute_.LigadoFixo(u"Gera Nota Unica"_s);
    servicos_ = leiaute_.LigadoFixo(u"Serviços"_s);
    ordem_ = leiaute_.ValorFixo(tabulacao::OrdemImpressao);
    colunaDesconto_ = leiaute_.ColunaFixo(u"Desconto % Total"_s);
    // Subtotals by tax group go with one invoice over its pages (forced for
    // the electronic and the service invoices).
    const TLinhaTabulacao* sub = leiaute_.Linha(u"SubTotalizar ICMS"_s);
    // Needs notaUnica_, which is set above, so this has to stay after it.
    subtotalICMS_ = (notaUnica_ || m_.FUsaNFe() || m_.FUsaNFSe()) && sub && sub->Impresso();
    // Column 20 is used when the row is missing or has no positive column.
    colunaSubtotalICMS_ = sub && sub->GetColuna() > 0 ? sub->GetColuna() : 20;
}

int TImpressaoFatura::paginasDaNota()
{
    // Without the single-invoice option there is one pass, and abrirItens then reads the items of
    // every page together.
    if (!notaUnica_)
        return 1;
    // At least 1, so an invoice without items still gets its header and footer printed.
    return qMax(1, TNfsaidiDao(m_.Conexao()).UltimaPagina(codEmpresa_, numNF_, serie_));
}

QString TImpressaoFatura::chaveTributoPaginaSeguinte()
{
    // Builds the key in the same way as chaveTributo, tax code followed by the rate in the 0.00
    // mask, so that equal groups give equal text on both sides of a page break. Empty means that
    // no item follows or that the invoice is not split into pages.
    if (!notaUnica_)
        return {};
    QString tributo;
    double aliquota = 0;
    if (!TConsultasImpressaoFatura(m_.Conexao())
             .LeTributoPaginaSeguinte(codEmpresa_, numNF_, serie_, pagina_, servicos_, tributo, aliquota))
        return {};
    return tributo + formata(u"0.00"_s, aliquota).trimmed();
}

void TImpressaoFatura::abrirItens(int Pagina)
{
    TConsultasImpressaoFatura(m_.Conexao())
        .AbreItensNota(conjuntos_.Conjunto(u"NfSaidI"_s), codEmpresa_, numNF_, serie_, ordem_, servicos_, subtotalICMS_,
                       notaUnica_ ? std::optional<int>(Pagina) : std::nullopt);
}

QString TImpressaoFatura::chaveTributo() const
{
    // Takes the current row of the item set, so abrirItens must have run for the page before.
    return conjuntos_.Campo(u"NfSaidI"_s, u"CODTRIBUT"_s) +
           formata(u"0.00"_s, conjuntos_.CampoReal(u"NfSaidI"_s, u"ALIQICM"_s)).trimmed();
}

void TImpressaoFatura::PImprimeNota()
{
    // Opens the sets that belong to the whole order once, reads the layout, sets up the printer,
    // and then goes through each invoice and its pages. The branch, and later the number and
    // series, are kept in members because the page count, the item query and the footer totals all
    // read them from there.
    codEmpresa_ = TMotorFatura::Filial();
    numOrdem_ = m_.Visao().Texto(u"NumOrdem"_s).trimmed();
    const TPedidoc* pedido = m_.Entrada().PedidoC();

    // 2. the order's invoices, its quote
    TSQLConnection* cn = m_.Conexao();
    // Must be open before the layout is read, since the series of the first invoice picks the
    // layout used for the run.
    TNfsaidcDao(cn).AbreNotasValidasDoPedido(conjuntos_.Conjunto(u"NfSaidC"_s), codEmpresa_,
                                             TMotorFatura::TipoPedidoNota, numOrdem_);
    TOrccabeDaoImpl(cn).AbreOrcamento(conjuntos_.Conjunto(u"OrcCabe"_s),
                                      pedido ? pedido->GetCodempresaorc() : QString(),
                                      pedido ? pedido->GetCodorc() : QString());
    TPedidocDaoImpl(cn).AbrePedido(conjuntos_.Conjunto(u"PedidoC"_s), codEmpresa_, TMotorFatura::TipoPedidoNota,
                                   numOrdem_);
    // All cities are loaded once; the delivery and billing city rows later search in this set.
    TCidadesDao(cn).AbreTodas(conjuntos_.Conjunto(u"Cidades"_s));
    TPretercDaoImpl(cn).AbreDaOrigem(conjuntos_.Conjunto(u"QPreterc"_s), codEmpresa_,
                                     TMotorFatura::TipoPedidoNota + numOrdem_);
    TSQLQuery& notas = conjuntos_.Conjunto(u"NfSaidC"_s);

    // 1. the layout and its options
    leiaute_ = TLeiauteTabulacao::LerNotaFiscal(m_.Conexao(), codEmpresa_,
                                                notas.Eof() ? QString() : conjuntos_.Campo(u"NfSaidC"_s, u"SERIE"_s));
    lerOpcoes();
    tpOperacao_ = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao().trimmed() : QString();

    // 3. the print set-up of this form
    pf_->PageWidth = 1000;
    {
        TMotorImpressaoPrintFast motor(*pf_);
        // A set-up that returns false ends the run with an exception before the first layout row
        // is printed.
        if (!FConfiguraImpressaoSimples(motor, u"FFatura"_s, m_.Conexao()))
            throw Exception(u"Não foi possível iniciar a impressão da nota fiscal."_s);
    }
    // Set once more because the set-up has just worked on pf_ through motor.
    pf_->PageHeader = false;

    // 4. the item area and the discount carried from the form
    areaItens_ = leiaute_.ValorFixo(tabulacao::QtdItens) - m_.Textos().QtdLinhasObservacao();
    descontoValor_ = m_.Numero(u"DescontoVlr"_s);
    descontoItens_ = 0;
    dadosAdic_.clear();
    for (const QString& l : m_.Textos().LinhasDadosAdicionais())
        dadosAdic_ << l;
    // Trailing blank lines go, so the "Linha Adicional" rows end at the last line with text. Blank
    // lines in the middle stay, as they keep the following lines at their numbers.
    while (!dadosAdic_.isEmpty() && dadosAdic_.constLast().isEmpty())
        dadosAdic_.removeLast();
    // Left-overs of an earlier run on this object are cleared here, together with the row grouping
    // state below.
    pendentes_.clear();
    colunaPendente_ = -1;
    // The grades of a product print in one row, as the billing counted them.
    gradesAgrupadas_ = TLinhasFormularioFatura(m_).FGradesAgrupadas();
    seriesLinha_.reset();

    const auto parafat = m_.Parametros()->RetornaParafat();
    const bool umPorNota = parafat && MarcaSim(parafat->GetUmreceberpornota());
    // Stays true for all pages of the first invoice and is turned off after them; the bills are
    // read and printed under it.
    primeiraNota_ = true;
    // A sale billed as several invoices prints on each the retained figures
    // of that invoice, as its additional data states them.
    int quantasNotas = 0;
    for (notas.First(); !notas.Eof(); notas.Next())
        ++quantasNotas;
    // Kept as the starting text for each invoice, because dadosAdic_ is overwritten in the loop;
    // building from dadosAdic_ itself would carry one invoice's retained figures into the next.
    const QStringList dadosAdicVenda = dadosAdic_;
    const TVendaNF* venda = m_.Documento();
    const bool retencoesDigitadas = venda && venda->RetencoesImpostosProdutos != nullptr;
    // Starts again from the first row, as the count above has left the query at its end.
    for (notas.First(); !notas.Eof(); notas.Next()) {
        numNF_ = conjuntos_.Campo(u"NfSaidC"_s, u"NUMNF"_s);
        serie_ = conjuntos_.Campo(u"NfSaidC"_s, u"SERIE"_s);
        // With a single invoice the lines prepared above print unchanged.
        if (quantasNotas > 1)
            dadosAdic_ = TTextosFatura::FDadosAdicNota(dadosAdicVenda.join(u"\r\n"_s),
                                                       {conjuntos_.CampoReal(u"NfSaidC"_s, u"VLRRETPISCOFINS"_s),
                                                        conjuntos_.CampoReal(u"NfSaidC"_s, u"IRRF"_s),
                                                        conjuntos_.CampoReal(u"NfSaidC"_s, u"VALORISSRETIDO"_s),
                                                        retencoesDigitadas})
                             .split(u"\r\n"_s);
        // These sets depend on the invoice's customer, payment condition, number and series, so
        // they are opened again for each invoice, before any row of its layout is printed.
        TClienteDao(cn).AbreCliente(conjuntos_.Conjunto(u"Cliente"_s), conjuntos_.Campo(u"NfSaidC"_s, u"CODCLIENTE"_s));
        TCondpagDaoImpl(cn).AbreCondicao(conjuntos_.Conjunto(u"CondPag"_s),
                                         conjuntos_.Campo(u"NfSaidC"_s, u"CODPRAZO"_s));
        TComplnfDao(cn).AbreComplemento(conjuntos_.Conjunto(u"ComplNf"_s), codEmpresa_, numNF_, serie_);
        TTranspnfDao(cn).AbreTransporte(conjuntos_.Conjunto(u"TranspNF"_s), codEmpresa_, numNF_, serie_);
        paginas_ = paginasDaNota();
        // Running totals over the pages of one invoice; without the reset an invoice would start
        // with the sums of the one before.
        vendaPaginas_ = 0;
        totalServicos_ = 0;
        // The counter is a member because the rows read it: the page number, the asterisks on
        // earlier pages and the page totals all depend on it.
        for (pagina_ = 1; pagina_ <= paginas_; ++pagina_) {
            abrirItens(pagina_);
            // Has to follow abrirItens, as it takes the tax group from the first item of the page
            // just opened.
            chaveAtual_ = chaveTributo();
            extensoNota_ = ValorExtenso(u"N"_s, conjuntos_.CampoReal(u"NfSaidC"_s, u"TOTALNF"_s));
            // Later invoices keep the first one's list unless there is one receivable per invoice.
            // campoNomeado uses the same condition, so a list kept from the first invoice is not
            // printed on the others.
            if (primeiraNota_ || umPorNota) {
                duplicatas_ = MatrizDocuRec(numOrdem_, numNF_);
                extensoDup_ = {};
                // Just the first bill's amount is put into words. Its value is already formatted
                // text, so "1.234,50" loses the point before it is read as a number. A blank first
                // row, such as a quote without a first instalment, leaves the words empty.
                if (!duplicatas_.isEmpty() && !duplicatas_.constFirst().Valor.isEmpty())
                    extensoDup_ = ValorExtenso(u"D"_s, FValorTexto(QString(duplicatas_.constFirst().Valor).remove(u'.')));
            }
            percorrerLeiaute();
            // Feeds the gap after each page, the last one included, so that the next form starts
            // at its top.
            saltar(linhasEntreNF_);
        }
        primeiraNota_ = false;
    }
}

void TImpressaoFatura::percorrerLeiaute()
{
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    bool itens = false;
    for (int i = 0; i < linhas.size();) {
        // The first product row of the page hands over to areaItens, and the product rows after it
        // are stepped over. The index is not moved here after the call: if areaItens leaves it
        // unchanged, the next turn steps over the row because itens is already true.
        if (linhas[i].EhDadoProduto()) {
            if (!itens) {
                itens = true;
                areaItens(i);
            } else {
                ++i;
            }
            continue;
        }
        linhaCabecalho(linhas[i]);
        ++i;
    }
}

void TImpressaoFatura::linhaCabecalho(const TLinhaTabulacao& Linha)
{
    // The line feed comes before the value is looked up or printed, and it happens even when the
    // value turns out empty, so the rows below keep their place on the form.
    if (Linha.EhArquivo()) {
        saltar(Linha.GetLinha());
        campoCabecalho(Linha, valorTabela(Linha));
        return;
    }
    // The services row does not advance here, because campoNomeado passes its line count on to
    // PImprimeServicos. Other rows advance even if they print nothing: with two bills, the row
    // "Vencimento 5" still moves the paper.
    if (Linha.GetNome() != u"Serviços"_s)
        saltar(Linha.GetLinha());
    if (Linha.EhCampoLivre()) {
        campoCabecalho(Linha, Linha.GetRotulo().trimmed());
        return;
    }
    campoNomeado(Linha);
}

// "TRANSPNF", "PRETERC" and "CLIENTE" are the form's transport, cheques
// and NF complement; any other name one of the print's data sets.
TSQLQuery* TImpressaoFatura::conjuntoCabecalho(const QString& Nome) const
{
    const QString n = Nome.trimmed().toUpper();
    // The null returned for an unknown name is turned into an exception by valorTabela.
    if (n == u"PRETERC"_s)
        return conjuntos_.Procurar(u"QPreterc"_s);
    if (n == u"CLIENTE"_s)
        return conjuntos_.Procurar(u"ComplNf"_s);
    return conjuntos_.Procurar(n);
}

QString TImpressaoFatura::valorTabela(const TLinhaTabulacao& Linha)
{
    // Finds the row's data set, moves it to the record named by the key table if there is one, and
    // then reads and formats the field. An unknown table stops the run with an exception, whereas
    // an unknown field or a record that is not found just gives an empty text.
    TSQLQuery* dados = conjuntoCabecalho(Linha.GetTabela());
    if (!dados)
        throw Exception(u"Campo %1:\rTabela %2 não encontrada."_s.arg(Linha.GetNome(), Linha.GetTabela()));
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    if (!tabelaChave.isEmpty()) {
        TSQLQuery* chave = conjuntoCabecalho(tabelaChave);
        if (!chave)
            throw Exception(
                u"Campo %1:\rTabela-chave %2 não encontrada."_s.arg(Linha.GetNome(), Linha.GetTabelaChave()));
        const QString campoChave = Linha.GetCampoChave().trimmed();
        // A key set that is closed, at its end or without the field counts as having no key value.
        const QString valorChave =
            chave->Active() && !chave->Eof() && chave->FindField(campoChave) ? chave->FieldByName(campoChave).AsString()
                                                                              : QString();
        if (valorChave.isEmpty())
            return {};
        // The key field normally has the same name in both tables. These two differ: CODPRAZO2 of
        // the quote is searched as CODPRAZO, and CODTRANSPT of the invoice as CODTRANSP in the
        // transport set.
        const QString nomeChave = tabelaChave.toUpper() + u'.' + campoChave.toUpper();
        QString localiza = campoChave;
        if (nomeChave == u"ORCCABE.CODPRAZO2"_s)
            localiza = u"CODPRAZO"_s;
        else if (nomeChave == u"NFSAIDC.CODTRANSPT"_s && Linha.GetTabela().trimmed().toUpper() == u"TRANSPNF"_s)
            localiza = u"CODTRANSP"_s;
        // Localizar moves the shared data set, so later rows that read it without a key see the
        // record found here. When the target has no such field, no search is made and its current
        // record is used.
        if (dados->FindField(localiza) && !TConjuntosTabulacao::Localizar(*dados, localiza, valorChave))
            return {};
    }
    QString valor;
    const QString campo = Linha.GetCampo().trimmed();
    if (dados->Active() && !dados->Eof() && dados->FindField(campo))
        valor = dados->FieldByName(campo).AsString();
    valor = formatoTabulacao::CortaTamanho(valor, Linha.GetTamanho());
    // With decimals set, the text is read as a number and masked, so an empty field prints as a
    // zero amount and not as a blank.
    if (Linha.GetDecimais() != 0)
        valor = releitura(valor, CasasDecimais(Linha.GetDecimais()), Linha.GetTamanho());
    return valor;
}

void TImpressaoFatura::campoNomeado(const TLinhaTabulacao& Linha)
{
    // The first branch that matches wins, and a name that matches none prints nothing. Branches
    // testing simples ignore case and the replaced accents; those testing nome need the exact
    // spelling. Rows sent through campoCabecalho can turn into asterisks on earlier pages, those
    // sent straight to imprimir cannot.
    const QString nome = Linha.GetNome();
    const QString simples = nomeSimplesImpressaoFatura(nome);
    const int coluna = Linha.GetColuna();
    const int tamanho = Linha.GetTamanho();
    const int decimais = Linha.GetDecimais();
    const QString mascara = CasasDecimais(decimais);
    auto nota = [this](const QString& c) { return conjuntos_.Campo(u"NfSaidC"_s, c); };
    auto notaReal = [this](const QString& c) { return conjuntos_.CampoReal(u"NfSaidC"_s, c); };
    const QString codPrazo = nota(u"CODPRAZO"_s).trimmed();
    TSQLQuery& condPag = conjuntos_.Conjunto(u"CondPag"_s);
    // False both when the invoice has no payment condition and when its code was not found; the
    // branches below that must tell these apart also test codPrazo.
    const bool prazoAchado = !codPrazo.isEmpty() && condPag.Active() && !condPag.Eof();
    const QString tipoFrete = nota(u"TIPOFRETE"_s).trimmed();
    const bool complemento = m_.Preparacao().FNotaComplemento();
    // Repeats the condition under which PImprimeNota refreshes duplicatas_; the two have to change
    // together.
    const bool comDuplicatas = primeiraNota_ || (m_.Parametros()->RetornaParafat() &&
                                                 MarcaSim(m_.Parametros()->RetornaParafat()->GetUmreceberpornota()));

    if (simples == u"SEQUENCIA DA NOTA"_s) {
        imprimir(u"%1/%2"_s.arg(pagina_).arg(paginas_), coluna, false);
    } else if (nome == u"Numero Nota Fiscal"_s || nome == u"Numero Nota Fiscal 2"_s) {
        imprimir(numNF_, coluna, false);
    } else if (nome == u"Frete Pago"_s || nome == u"Frete A Pagar"_s || nome == u"Frete Autônomo"_s) {
        const bool autonomo = nome == u"Frete Autônomo"_s;
        // The characters are the freight types each row accepts: 1 or 4 for paid, 2 or 5 for
        // payable, 3 for the autonomous carrier. The test for an empty type below is needed
        // because contains() is true for an empty text.
        const QString tipos = nome == u"Frete Pago"_s ? u"14"_s : nome == u"Frete A Pagar"_s ? u"25"_s : u"3"_s;
        // The autonomous carrier's freight is kept in its own column.
        const double frete = notaReal(u"FRETE"_s) + (autonomo ? notaReal(u"FRETEAUTONOMO"_s) : 0);
        if (!tipoFrete.isEmpty() && tipos.contains(tipoFrete))
            campoCabecalho(Linha, FAlinhaDireita(static_cast<int>(mascara.size()), formata(mascara, frete).trimmed()));
    } else if (simples == u"X DA SAIDA"_s) {
        // Types 1, 2, 3, 4, B and C mark the exit box, A and D the entry box in the next branch.
        // An empty type marks neither; without its test contains() would match and mark both.
        imprimir(!tpOperacao_.isEmpty() && u"1234BC"_s.contains(tpOperacao_) ? u"X"_s : u" "_s, coluna, false);
    } else if (simples == u"X DA ENTRADA"_s) {
        imprimir(!tpOperacao_.isEmpty() && u"AD"_s.contains(tpOperacao_) ? u"X"_s : u" "_s, coluna, false);
    } else if (simples == u"X DE SERVICO"_s) {
        imprimir(notaReal(u"TOTALISS"_s) > 0 ? u"X"_s : u" "_s, coluna, false);
    } else if (simples.left(18) == u"PRAZO DE PAGAMENTO"_s) {
        // Comparing 18 characters lets names with a suffix, such as "Prazo de Pagamento 2", share
        // this branch. A code that was not found prints question marks, while an invoice without a
        // code prints the row's label, or "PARCELADO" if that is blank.
        QString t;
        if (!codPrazo.isEmpty())
            t = prazoAchado ? conjuntos_.Campo(u"CondPag"_s, u"DESCRICAO"_s) : u"?????????????"_s;
        else
            t = Linha.GetRotulo().trimmed().isEmpty() ? u"PARCELADO"_s : Linha.GetRotulo().trimmed();
        campoCabecalho(Linha, t);
    } else if (nome == u"Serviços"_s) {
        PImprimeServicos(Linha.GetLinha(), coluna, tamanho, pagina_, paginas_, notaUnica_, totalServicos_);
    } else if (simples == u"PRAZO TRATANDO VAZIO"_s) {
        // Unlike the branch above, a missing or unknown payment condition prints as blank here.
        QString t = prazoAchado ? conjuntos_.Campo(u"CondPag"_s, u"DESCRICAO"_s) : QString();
        campoCabecalho(Linha, tamanho > 0 ? t.left(tamanho) : t);
    } else if (nome == u"Data do Movimento"_s) {
        campoCabecalho(Linha, TMotorFatura::DataMovimento().toString(u"dd/MM/yyyy"_s));
    } else if (simples == u"CIDADE DE ENTREGA"_s || simples == u"CIDADE COBRANCA"_s) {
        const QString codigo = conjuntos_.Campo(
            u"Cliente"_s, simples == u"CIDADE DE ENTREGA"_s ? u"CODCIDADEENT"_s : u"CODCIDADECOB"_s);
        TSQLQuery& cidades = conjuntos_.Conjunto(u"Cidades"_s);
        // An empty code is not searched; like a code that is not found, it prints question marks.
        const bool achou = !codigo.isEmpty() && TConjuntosTabulacao::Localizar(cidades, u"CODCIDADE"_s, codigo);
        campoCabecalho(Linha, achou ? conjuntos_.Campo(u"Cidades"_s, u"CIDADE"_s) : u"???????"_s);
    } else if (simples == u"CGC/CPF FORMATADO"_s) {
        // Any type of person other than "F" gets the company mask.
        const bool fisica = conjuntos_.Campo(u"Cliente"_s, u"PESSOA_FJ"_s).trimmed() == u"F"_s;
        campoCabecalho(Linha, mascaraDocumentoImpressaoFatura(conjuntos_.Campo(u"Cliente"_s, u"CGCCPF"_s),
                                            fisica ? u"999.999.999-99"_s : u"99.999.999/9999-99"_s));
    } else if (const QString inicio = nome.left(9);
               inicio == u"Extenso 1"_s || inicio == u"Extenso 2"_s || inicio == u"Extenso 3"_s) {
        // "Extenso 2 Dup" gives k = 2 and so the second line of the first bill's amount; without
        // "Dup" it is the invoice total.
        const int k = inicio.right(1).toInt();
        QString t = nome.endsWith(u"Dup"_s) ? extensoDup_[k - 1] : extensoNota_[k - 1];
        // Fills the rest of the row with asterisks: 30 characters in a row of 40 are followed by
        // ten.
        if (t.size() < tamanho)
            t += QString(tamanho - t.size(), u'*');
        campoCabecalho(Linha, t);
    } else if (const int k = numeroNomeImpressaoFatura(nome, u"Numero Duplicata "_s); k >= 1 && k <= 10) {
        // Rows numbered beyond the list print nothing, so a layout may have more bill rows than
        // the order has bills.
        if (comDuplicatas && k <= duplicatas_.size())
            campoCabecalho(Linha, duplicatas_[k - 1].Documento);
    } else if (const int k = numeroNomeImpressaoFatura(nome, u"Vencimento "_s); k >= 1 && k <= 10) {
        if (comDuplicatas && k <= duplicatas_.size()) {
            QString t = duplicatas_[k - 1].Vencimento;
            // The payment condition can carry a text for the first due date, which then replaces
            // the date; the other due dates are unaffected.
            if (k == 1 && prazoAchado && !conjuntos_.Campo(u"CondPag"_s, u"DESCPRIVENC"_s).trimmed().isEmpty())
                t = conjuntos_.Campo(u"CondPag"_s, u"DESCPRIVENC"_s);
            campoCabecalho(Linha, t);
        }
    } else if (const int k = numeroNomeImpressaoFatura(nome, u"Valor "_s); k >= 1 && k <= 10) {
        if (comDuplicatas && k <= duplicatas_.size())
            campoCabecalho(Linha, FAlinhaDireita(tamanho, duplicatas_[k - 1].Valor));
    } else if (simples == u"VALOR TOTAL NOTA"_s) {
        // Printed when the installation setting is on and the invoice is not a complement. It goes
        // straight to imprimir, so it shows on every page.
        if (instalacao::DozeLinhasAposItens() && !complemento) {
            // Two decimals give the mask "##0.00", without thousands points; zero decimals leave
            // the mask empty and use the general number format.
            const QString m = decimais != 0 ? u"##0."_s + QString(qMax(0, decimais), u'0') : QString();
            imprimir(renderiza(notaReal(u"TOTALNF"_s), m, tamanho), coluna, false);
        }
    } else if (nome == u"Valor dos Produtos"_s || nome == u"Valor Produtos+Desc"_s) {
        if (!complemento)
            campoCabecalho(Linha, renderiza(valorProdutos(nome == u"Valor Produtos+Desc"_s), mascara, tamanho));
    } else if (simples == u"TOTAL DESC SERVICO"_s || simples == u"TOTAL VLR SERVICO"_s ||
               simples == u"TOTAL DESC VENDA"_s || simples == u"TOTAL QUANTIDADE"_s || simples == u"TOTAL PESO"_s) {
        campoCabecalho(Linha, renderiza(totalNota(simples, decimais), mascara, tamanho));
    } else if (simples == u"TOTAL VLR VENDA"_s) {
        // Each page adds its own sales value. With the single invoice and the asterisk mark, pages
        // of 100.00 and 50.00 print asterisks on the first and 150.00 on the last; otherwise each
        // page prints its own value.
        vendaPaginas_ += totalNota(simples, decimais);
        const double valor = MarcaSim(Linha.GetAsteriscosSeNaoUltPagina()) && notaUnica_
                                 ? vendaPaginas_
                                 : totalNota(simples, decimais);
        campoCabecalho(Linha, renderiza(valor, mascara, tamanho));
    } else if (const int k = numeroNomeImpressaoFatura(nome, u"Linha Adicional "_s); k >= 1 && k <= dadosAdic_.size()) {
        campoCabecalho(Linha, dadosAdic_[k - 1]);
    }
}

// The goods value of the invoice: the total without IPI, insurance, other
// charges, the freight the customer does not pay within the total and the
// ST outside it.
double TImpressaoFatura::valorProdutos(bool ComDesconto)
{
    auto nota = [this](const QString& c) { return conjuntos_.CampoReal(u"NfSaidC"_s, c); };
    // A total of 1000 with IPI 50, insurance 10 and other charges 20 leaves 920. Freight of 30
    // under type 2 then brings it to 890, and ST of 40, when the branch's setting takes it out, to
    // 850.
    double valor = nota(u"TOTALNF"_s) - nota(u"TOTALIPI"_s) - nota(u"SEGURO"_s) - nota(u"OUTRASDESPESAS"_s);
    auto* params = m_.Parametros();
    const auto paranf = params->RetornaParanf();
    const auto parafat = params->RetornaParafat();
    const auto paracad = params->RetornaParacad();
    // On imports the ICMS is also taken out when the branch's base calculation is 1 or 3.
    if (m_.Entrada().FOperacaoImportacao() && paranf &&
        (paranf->GetCalcbaseicmsimportacao() == 1 || paranf->GetCalcbaseicmsimportacao() == 3))
        valor -= nota(u"TOTALICM"_s);
    if (parafat && MarcaSim(parafat->GetUsaricmlucroproduto()))
        valor -= nota(u"TOTALICMLUCRO"_s);
    if (ComDesconto) {
        // The stored discount is used up by this call: a second row asking for the value with
        // discount adds 0 until ultimoDesconto_ is set again.
        valor += ultimoDesconto_;
        ultimoDesconto_ = 0;
    }
    const QString tipoFrete = conjuntos_.Campo(u"NfSaidC"_s, u"TIPOFRETE"_s).trimmed();
    if (tipoFrete == u"2"_s || tipoFrete == u"3"_s || tipoFrete == u"5"_s)
        valor -= nota(u"FRETE"_s);
    // Taken out when the registration parameter says so and the amount is positive.
    if (paracad && MarcaSim(paracad->GetSubstribsaida()) && nota(u"TOTALICMSSUBSTRIB"_s) > 0)
        valor -= nota(u"TOTALICMSSUBSTRIB"_s);
    return valor;
}

// The invoice's sums the footer prints (of this page for the sales value).
double TImpressaoFatura::totalNota(const QString& Nome, int Decimais)
{
    // The names are compared in upper case without accents, which is why campoNomeado passes its
    // simplified name.
    const double total = TConsultasImpressaoFatura(m_.Conexao())
                             .TotalNota(Nome, codEmpresa_, numNF_, serie_,
                                        conjuntos_.CampoReal(u"NfSaidC"_s, u"DESCONTOPERC"_s), notaUnica_, pagina_);
    // Rounded page by page, so the running total in campoNomeado adds the figures as printed: two
    // pages of 10.004 at two decimals give 20.00, not 20.01.
    if (Nome == u"TOTAL VLR VENDA"_s)
        return FArredonda(Decimais, total);
    if (Nome == u"TOTAL PESO"_s)
        return FArredonda(2, total);
    // The other sums leave unrounded and get their decimals from the row's mask in renderiza.
    return total;
}
