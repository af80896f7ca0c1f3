/*
 * Prints an order through a text print engine, following a layout read from the database that says
 * which value goes on which line and column. Printing an order opens its data sets, reads the
 * layout, settles the number of copies and then prints copy by copy, page by page. A page walks
 * the layout rows: ordinary rows are printed one at a time, while a run of product rows becomes
 * the columns repeated for the items of that page. The current records of the data sets are shared
 * state, above all that of PedidoI, whose position carries over from one page to the next.
 * Counters for extra lines, discounts and exchanges are filled while items print and used by the
 * rows below them, so the order of the layout rows matters.
 */
#include "model/estoque/documentos/dm_imprime_pedido.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/documentos/consultas_impressao_pedido.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraorc.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/motor_impressao_print_fast.h"
#include "rotinas/impressao/configura_impressao.h"

#include <cmath>

namespace {

TDmImprimePedido* instancia = nullptr;

using TSoma = TConsultasImpressaoPedido::TSoma;

// The PEDIDOICOMPL rows of the order, read once.
class TInfoImportacaoBanco : public IInfoImportacaoPedido {
public:
    // The rows are read in the constructor, so asking for a product's value later costs no query
    // while the items are being walked.
    TInfoImportacaoBanco(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                         const QString& CodPedido)
    {
        valores_ = TConsultasImpressaoPedido::ValoresII(Conexao, CodEmpresa, TipoPedido, CodPedido);
    }
    std::optional<double> ValorII(const QString& CodProd) override
    {
        // A product without a row gives no value, which the caller treats differently from zero:
        // the price is then left untouched.
        const auto i = valores_.constFind(CodProd);
        if (i == valores_.constEnd())
            return std::nullopt;
        return *i;
    }

private:
    QMap<QString, double> valores_;
};

const QString kSemCancelados = QStringLiteral("COALESCE(TRIM(CANCELADO), 'N') IN ('N', '')");

// Lets a layout spell a field name with or without the cedilla: "Total Desc Serviço" and "TOTAL
// DESC SERVICO" both become the second form before comparing.
QString maiusculoC(QString Nome)
{
    Nome.replace(QChar(0xE7), QLatin1Char('c')).replace(QChar(0xC7), QLatin1Char('c'));
    return Nome.toUpper();
}

// Same idea for the accented i, so "X da Saída" and "X DA SAIDA" are one field.
QString maiusculoI(QString Nome)
{
    Nome.replace(QChar(0xED), QLatin1Char('i')).replace(QChar(0xCD), QLatin1Char('i'));
    return Nome.toUpper();
}

QString textoGeral(double Valor)
{
    return db::comoTexto(QVariant(Valor));
}

}  // namespace

// Starts with an engine of its own, to which pf_ points until UsarMotor swaps it for the caller's.
// The names given to conjuntos_ are the ones the code below looks up, and the table names in the
// layout rows are searched among them too, so renaming one also breaks stored layouts.
TDmImprimePedido::TDmImprimePedido(TCustomConnection* Conexao)
    : conexao_(Conexao),
      pfProprio_(std::make_unique<TPrintFast>()),
      pf_(pfProprio_.get()),
      vlrExtenso_(std::make_unique<TVlrExtenso>()),
      conjuntos_(Conexao, {"PedidoC", "PedidoI", "Produto", "CompProd", "Locprod", "PrdNCad", "Unidades", "Cliente",
                           "Vendend", "OrcCabe", "Encefat", "Filiais", "CIDADES", "Transpt", "CLASFISC", "CondPag",
                           "CadFabr", "QPreterc", "QDocRec", "QTotal", "QRetSeries", "ProdGrade", "Grade", "SubGrade",
                           "QAux", "QLotes", "BaixaNF", "CtPermu", "TIPOVENDA"})
{
    pf_->PrinterName = pfEpson24pinos;
    pf_->PrinterPort = QStringLiteral("LPT1");
    pf_->QtLines = 60;
    pf_->PageWidth = 80;
    pf_->PageHeader = false;
    pf_->Windows().PrintForWindows = false;
    pf_->PrinterTermic = false;
    pf_->Paisagem = false;
    vlrExtenso_->setMoedaNoSingular(QStringLiteral("Real"));
    vlrExtenso_->setMoedaNoPlural(QStringLiteral("Reais"));
    vlrExtenso_->setTipoDoTexto(ttMaiuscula);
}

TDmImprimePedido::~TDmImprimePedido() = default;

TDmImprimePedido* TDmImprimePedido::getInstancia()
{
    // Created on first use on the shared connection; destruirInstancia deletes it and clears the
    // pointer, so a later call builds a new one with default settings.
    if (!instancia)
        instancia = new TDmImprimePedido(TConexao::getInstancia()->GetConexao());
    return instancia;
}

void TDmImprimePedido::destruirInstancia()
{
    delete instancia;
    instancia = nullptr;
}

// ---- data sets ---------------------------------------------------------

TSQLQuery* TDmImprimePedido::procurarConjunto(const QString& Nome) { return conjuntos_.Procurar(Nome); }

TSQLQuery& TDmImprimePedido::conjunto(const QString& Nome) { return conjuntos_.Conjunto(Nome); }

QString TDmImprimePedido::campo(const QString& Conjunto, const QString& Campo)
{
    return conjuntos_.Campo(Conjunto, Campo);
}

double TDmImprimePedido::campoReal(const QString& Conjunto, const QString& Campo)
{
    return conjuntos_.CampoReal(Conjunto, Campo);
}

bool TDmImprimePedido::localizar(TSQLQuery& Conjunto, const QString& Campo, const QString& Valor)
{
    return TConjuntosTabulacao::Localizar(Conjunto, Campo, Valor);
}

void TDmImprimePedido::abrirPedido()
{
    // The branch code is padded to 2 digits, so "1" looks for "01".
    consultas().AbrePedido(FStrZero(CodEmpresa, 2), TipoPedido, CodPedido);
}

void TDmImprimePedido::abrirItens(int Ordem)
{
    // Takes the keys from the open PedidoC record and not from the public fields, so abrirPedido
    // must have run before. Opening again also puts the item cursor back to the start.
    consultas().AbreItens(Ordem, campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                          campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
                          campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO")));
}

bool TDmImprimePedido::itemDaOrdem()
{
    // Holds while PedidoI stands on a row of the order open in PedidoC. The item loop relies on it
    // to stop at the end of the data.
    TSQLQuery& i = conjunto(QStringLiteral("PedidoI"));
    return i.Active() && !i.Eof() && !i.IsEmpty()
           && campo(QStringLiteral("PedidoI"), QStringLiteral("CODEMPRESA"))
                  == campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA"))
           && campo(QStringLiteral("PedidoI"), QStringLiteral("TIPOPEDIDO"))
                  == campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO"))
           && campo(QStringLiteral("PedidoI"), QStringLiteral("CODPEDIDO"))
                  == campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"));
}

void TDmImprimePedido::abrirParametrosDaOrdem()
{
    auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
    TParametrosBO* params = TParametrosBO::getInstancia(conexao);
    const auto parafat = params->RetornaParafat();
    // A value of 0 means that no price precision is set: R then rounds to 5 places and the item
    // totals are not rounded.
    decimaisPreco_ = parafat ? static_cast<int>(parafat->GetDecimaisprecosproduto()) : 0;
    // Cleared first because this object is reused for several orders; without it an order whose
    // operation is not found would print with the flags of the order before.
    tpOperacao_.clear();
    nop_.clear();
    nop2_.clear();
    atualEst_.clear();
    devVenda_.clear();
    const QString codOper = campo(QStringLiteral("PedidoC"), QStringLiteral("CODOPER"));
    if (!conjunto(QStringLiteral("PedidoC")).IsEmpty()) {
        TCdopercDaoImpl dao(params->Conexao());
        if (const auto oper = dao.BuscaPorCodigo(codOper)) {
            tpOperacao_ = oper->GetTpoperacao().trimmed();
            nop_ = oper->GetNop();
            nop2_ = oper->GetNop2();
            atualEst_ = oper->GetAtualest().trimmed();
            devVenda_ = oper->GetDevvenda().trimmed();
        }
    }
}

// ---- output --------------------------------------------------------------

void TDmImprimePedido::iniciarSeNecessario()
{
    // The job is opened by the first output and not at the start of ImprimirPedido, so a print
    // that stops on missing data leaves no empty job behind.
    if (iniciado_)
        return;
    if (!pf_->IniciaImpressao())
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão do pedido."));
    iniciado_ = true;
}

void TDmImprimePedido::imprimir(const QString& Texto, int Coluna, bool NovaLinha)
{
    // Text output goes through here so that the job is open by then. Empty text in column 0 with
    // NovaLinha set is how the code ends a line.
    iniciarSeNecessario();
    pf_->ImprimeTexto(QString(), Texto, Coluna, NovaLinha);
}

void TDmImprimePedido::saltar(int Linhas)
{
    // Zero or a negative count prints nothing, which the "Avanço Produtos" field relies on when a
    // page is already full.
    for (int i = 0; i < Linhas; ++i)
        imprimir(QString(), 0, true);
}

void TDmImprimePedido::UsarMotor(TPrintFast& Motor, bool Iniciado)
{
    // The engine is not owned and must outlive its use here. From now on ImprimirPedido neither
    // touches its preview setting nor ends its job. Iniciado tells whether the caller has already
    // opened the job; if not, the first output opens it.
    pf_ = &Motor;
    motorDoChamador_ = true;
    iniciado_ = Iniciado;
}

void TDmImprimePedido::FinalizarLote()
{
    // Ends the job if one is open, so a second call does nothing. A caller that prints several
    // orders in a batch has to call it after the last one, since ImprimirPedido leaves the job
    // open in that case.
    if (iniciado_)
        pf_->FinalizaImpressao();
    iniciado_ = false;
}

// ---- the print -------------------------------------------------------------

void TDmImprimePedido::ImprimirPedido(bool EmLote)
{
    if (!motorDoChamador_)
        pf_->Preview = Visualizar;
    // The four codes are checked before a data set is opened, so a refused print has read and
    // printed nothing.
    if (CodEmpresa.trimmed().isEmpty())
        throw Exception(QStringLiteral("Código da filial do pedido não informado!"));
    if (CodCliente.trimmed().isEmpty())
        throw Exception(QStringLiteral("Código do cliente do pedido não informado!"));
    if (TipoPedido.trimmed().isEmpty())
        throw Exception(QStringLiteral("Tipo do pedido não informado!"));
    if (CodPedido.trimmed().isEmpty())
        throw Exception(QStringLiteral("Código do pedido não informado!"));

    // This order matters: the operation, the quote and the sale type are all looked up with codes
    // read from the PedidoC record opened here.
    abrirPedido();
    abrirParametrosDaOrdem();
    consultas().AbreFiliais();
    const QString codOrc = campo(QStringLiteral("PedidoC"), QStringLiteral("CODORC")).trimmed();
    // The branch without a quote closes OrcCabe, otherwise the layout would print the quote of a
    // previously printed order. The salesperson below is treated the same way.
    if (!codOrc.isEmpty())
        consultas().AbreOrcamento(campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESAORC")), codOrc);
    else
        conjunto(QStringLiteral("OrcCabe")).Close();
    consultas().AbreCliente(CodCliente);
    if (!CodVendedor.trimmed().isEmpty())
        consultas().AbreVendedor(CodVendedor);
    else
        conjunto(QStringLiteral("Vendend")).Close();
    // The issuing form's printout also reads the order's sale type.
    if (ValoresFormulario)
        consultas().AbreTipoVenda(campo(QStringLiteral("PedidoC"), QStringLiteral("CODTVENDA")));
    consultas().AbreEncerramento(FStrZero(CodEmpresa, 2), TipoPedido, CodPedido);
    // These tables do not depend on the order, so they are opened once and stay open for the next
    // prints.
    for (const char* tabela : {"CIDADES", "Transpt", "CLASFISC", "CondPag", "CadFabr"}) {
        const QString nome = QString::fromLatin1(tabela);
        if (!conjunto(nome).Active())
            consultas().AbreCadastro(nome);
    }

    // Read again for each order printed, so a change to the layout takes effect without restarting
    // the program.
    leiaute_ = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Pedido);
    if (leiaute_.Todas().isEmpty())
        throw Exception(QStringLiteral("Atenção: A tabulação de pedidos está vazia.\rNão será possível imprimir "
                                       "esta nota."));

    // With the issuing form the number comes from the form, and 0 there means ask the user.
    // Without it the layout's "Numero de Copias" decides, and a value below 1 falls back to
    // ViasPadrao.
    int vias = 0;
    if (ValoresFormulario) {
        vias = ValoresFormulario->Vias;
        if (vias == 0) {
            const auto& perguntaVias = Registro<TPerguntaVias>::atual();
            const std::optional<QString> resposta = perguntaVias ? perguntaVias() : std::optional<QString>();
            bool ok = false;
            // No registered question, or a question left without an answer, counts as "1". Text
            // that is not a whole number shows a notice and also gives one copy.
            vias = resposta.value_or(QStringLiteral("1")).trimmed().toInt(&ok);
            if (!ok) {
                TMessageUtil::MostrarInformacao(
                    QStringLiteral("Número de vias informado incorretamente. Assumindo uma via."));
                vias = 1;
            }
        }
    } else {
        vias = leiaute_.ValorFixo(QStringLiteral("Numero de Copias"));
        if (vias < 1)
            vias = ViasPadrao;
    }
    // Reached with 0 when neither the layout nor ViasPadrao names a number; the user is then asked
    // in the same way as above.
    if (vias == 0) {
        const auto& perguntaVias = Registro<TPerguntaVias>::atual();
        const std::optional<QString> resposta = perguntaVias ? perguntaVias() : std::optional<QString>();
        bool ok = false;
        vias = resposta.value_or(QStringLiteral("1")).trimmed().toInt(&ok);
        if (!ok) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Número de vias informado incorretamente! Assumindo uma via!"));
            vias = 1;
        }
    }

    // Loaded once for the whole print, since the cheques are the same on each copy and page. The
    // instalments are loaded again for each copy instead.
    CarregarCheques();

    if (ConfigurarImpressora && RelatorP && RlPadrao) {
        TMotorImpressaoPrintFast motor(*pf_);
        // When the setup step answers false the print is given up before this call has sent a
        // line. The page header is switched off again afterwards, whatever the setup left in the
        // engine.
        if (!FConfiguraImpressao(motor, QStringLiteral("PEDIDO51"), RelatorP, RlPadrao, 0,
                                 QStringLiteral("PEDIDO51")))
            return;
        pf_->PageHeader = false;
    }

    if (EmLote)
        imprimir(QString(), 0, true);

    for (int via = 0; via < vias; ++via)
        imprimirCopia();

    // The job stays open for a batch or for a caller's engine, because more output may follow in
    // the same job.
    if (!EmLote && !motorDoChamador_)
        FinalizarLote();
}

void TDmImprimePedido::imprimirCopia()
{
    // Set again for each copy, so the instalments, which print on the first page alone, appear on
    // each copy.
    primeiraPagina_ = true;
    pularPagina_ = leiaute_.LigadoFixo(QStringLiteral("Pular Pagina"));
    linhasEntrePedidos_ = leiaute_.ValorFixo(QStringLiteral("Linhas Entre Pedidos"));
    qtdItens_ = leiaute_.ValorFixo(QStringLiteral("Qtd. De Itens"));
    // The row "Valor Unitario Desc" works as a switch: when it exists in the layout but is not
    // printed, the ordinary unit price comes out less the discount. When it is missing or printed,
    // the ordinary price stays gross. "Total Item Desc" does the same for the item total.
    const TLinhaTabulacao* unit = leiaute_.Linha(QStringLiteral("Valor Unitario Desc"));
    unitarioLiquido_ = unit && !unit->Impresso();
    const TLinhaTabulacao* tot = leiaute_.Linha(QStringLiteral("Total Item Desc"));
    totalLiquido_ = tot && !tot->Impresso();

    // Replaces the 80 columns set in the constructor, also on an engine passed in through
    // UsarMotor.
    pf_->PageWidth = 1000;
    // These sums grow while items print, so they start from zero for each copy; otherwise the
    // second copy would show doubled discounts.
    somaDescontoItens_ = 0;
    descontoPedidoItens_ = 0;
    permutaCopia_ = 0;

    if (ValoresFormulario && ValoresFormulario->ValorPedido) {
        // The totals come from the form here, but the items still have to be opened for printing.
        // In the other branch CalcularTotalPedido opens them itself.
        abrirItens(0);
        totalPedido_ = ValoresFormulario->ValorPedido(true);
        somaDosItens_ = ValoresFormulario->ValorPedido(false);
        descontoPedidoItens_ = ValoresFormulario->DescontoVlr;
    } else {
        totalPedido_ = CalcularTotalPedido();
    }
    totalPedido_ += campoReal(QStringLiteral("PedidoC"), QStringLiteral("VLRACRESCIMO"));
    totalComFrete_ = totalPedido_;
    const QString tipoFrete = campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOFRETE")).trimmed();
    // Freight types 1 and 4 are left out by CalcularTotalPedido and added here, so the order total
    // stays without them and they are not counted twice. For example, a total of 100, a surcharge
    // of 5 and a freight of 20 of type 1 give an order total of 105 and a grand total of 125.
    if (tipoFrete == QLatin1String("1") || tipoFrete == QLatin1String("4"))
        totalComFrete_ += campoReal(QStringLiteral("PedidoC"), QStringLiteral("FRETE"));

    // The length column of this row is used as a sort code and not as a width: 1 or 2 reopens the
    // items in that order, and other values keep order 0.
    const TLinhaTabulacao* ordem = leiaute_.Linha(QStringLiteral("Ordem de Impressão"));
    if (ordem && (ordem->GetTamanho() == 1 || ordem->GetTamanho() == 2))
        abrirItens(ordem->GetTamanho());

    int n = 0;
    TSQLQuery& itens = conjunto(QStringLiteral("PedidoI"));
    // Counts the items by walking them, then goes back to the first. The pages share this cursor,
    // so leaving it at the end would print no items.
    for (itens.First(); !itens.Eof(); itens.Next())
        ++n;
    itens.First();
    int paginas = 1;
    // Rounds up: 25 items at 10 per page give 25 / 10 = 2, plus 1 for the remaining 5. With no
    // page size set there is one page, and imprimirItens then prints no items on it.
    if (qtdItens_ >= 1)
        paginas = n / qtdItens_ + (n % qtdItens_ ? 1 : 0);

    pagina_ = 0;
    for (int p = 0; p < paginas; ++p)
        imprimirPagina(p, paginas);
}

void TDmImprimePedido::imprimirPagina(int Pagina, int Paginas)
{
    // Both counters describe the current page alone; "Avanço Produtos" uses them to work out how
    // many lines are left to fill.
    linhasExtras_ = 0;
    itensNaPagina_ = 0;
    MontarExtenso(QStringLiteral("P"), totalPedido_);
    // The list stays loaded for the later pages, where the cash and instalment marks still read it
    // although the instalments themselves are no longer printed.
    if (primeiraPagina_)
        CarregarDuplicatas(CodPedido);

    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    const bool ultima = Pagina == Paginas - 1;
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].EhDadoProduto()) {
            imprimirCabecalho(linhas[i], ultima);
            continue;
        }
        // The line distance of the first product row applies once, before the block. The distances
        // of the other columns are handled by the fields that use them.
        saltar(linhas[i].GetLinha());
        QList<TLinhaTabulacao> colunas;
        int j = i;
        // Gathers the run of neighbouring product rows into one set of columns. If rows 2, 3 and 4
        // are product rows, j stops at 5 and i becomes 4, so the loop's own step continues at row
        // 5.
        for (; j < linhas.size() && linhas[j].EhDadoProduto(); ++j)
            colunas.append(linhas[j]);
        i = j - 1;
        imprimirItens(colunas);
    }

    if (pularPagina_) {
        // NovaPagina goes straight to the engine and not through imprimir, so the job has to be
        // opened here in case the page produced no text.
        iniciarSeNecessario();
        pf_->NovaPagina();
    }
    saltar(linhasEntrePedidos_);
    primeiraPagina_ = false;
    ++pagina_;
}

QString TDmImprimePedido::CortarLargura(const QString& Texto, int Tamanho)
{
    return formatoTabulacao::CortaTamanho(Texto, Tamanho);
}

QString TDmImprimePedido::MascaraDecimais(int Decimais)
{
    return formatoTabulacao::MascaraDecimais(Decimais);
}

QString TDmImprimePedido::aplicarDecimais(const QString& Texto, int Decimais, int Tamanho)
{
    // Turns the text back into a number, formats it with the wanted decimals and aligns it to the
    // right of the field. Callers pass text that may already be cut to the field width, so digits
    // lost there are lost in the number as well.
    QString s;
    pf_->FormataNumero(MascaraDecimais(Decimais), s, FValorTexto(Texto));
    return FAlinhaDireita(Tamanho, s.trimmed());
}

QString TDmImprimePedido::comRotulo(const TLinhaTabulacao& Linha, const QString& Valor) const
{
    // A row without a label prints the bare value, with no leading space.
    const QString rotulo = Linha.GetRotulo().trimmed();
    return rotulo.isEmpty() ? Valor : rotulo + QLatin1Char(' ') + Valor;
}

// The value of a data-set field: the data set named Tabela, located at the
// key data set's CampoChave when TabelaChave is given. Null when the data
// set or its key cannot give one.
QString TDmImprimePedido::valorConjunto(const TLinhaTabulacao& Linha, bool Item)
{
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    const QString campoChave = Linha.GetCampoChave().trimmed();
    TSQLQuery* dados = procurarConjunto(tabela);
    TSQLQuery* chave = tabelaChave.isEmpty() ? nullptr : procurarConjunto(tabelaChave);
    // Item columns report a wrong layout with an exception that names the field, while ordinary
    // rows just give an empty value and let the rest of the page print.
    if (Item) {
        if (!dados)
            throw Exception(QStringLiteral("Campo %1: A tabela %2 não foi localizada!").arg(Linha.GetNome(), tabela));
        if (!tabelaChave.isEmpty() && !chave)
            throw Exception(
                QStringLiteral("Campo %1: A tabela-chave %2 não foi localizada!").arg(Linha.GetNome(), tabelaChave));
        // A search in PEDIDOI would move the cursor that imprimirItens is walking, so items could
        // be skipped or repeated. Such a layout is refused outright.
        if (chave && tabela.toUpper() == QLatin1String("PEDIDOI"))
            throw Exception(QStringLiteral("Campo %1: A tabela-chave %2 está configurada para realizar um \"Locate\" "
                                           "na tabela PEDIDOI! Isso não é permitido, pois pode acarretar em "
                                           "problemas de impressão.")
                                .arg(Linha.GetNome(), tabelaChave));
        // The search moves the record of the data set named in the row, and the field is read from
        // there afterwards. Without a key data set the field comes from the record that is already
        // current.
        if (chave && chave->Active() && chave->FieldCount() > 0)
            localizar(*dados, campoChave, campo(tabelaChave, campoChave));
        return CortarLargura(campo(tabela, Linha.GetCampo().trimmed()), Linha.GetTamanho());
    }
    if (!dados || (!tabelaChave.isEmpty() && !chave))
        return QString();
    if (chave) {
        if (!chave->FindField(campoChave) || !dados->Active() || dados->IsEmpty())
            return QString();
        // An unsuccessful search gives nothing, so the value of an unrelated record is not
        // printed.
        if (!localizar(*dados, campoChave, campo(tabelaChave, campoChave)))
            return QString();
    }
    return CortarLargura(campo(tabela, Linha.GetCampo().trimmed()), Linha.GetTamanho());
}

void TDmImprimePedido::imprimirCabecalho(const TLinhaTabulacao& Linha, bool UltimaPagina)
{
    // A row meant for the last page still advances its lines on the other pages, so the rows below
    // it keep their vertical position.
    if (MarcaSim(Linha.GetDadoUltimaPagina()) && !UltimaPagina) {
        saltar(Linha.GetLinha());
        return;
    }
    saltar(Linha.GetLinha());
    if (!Linha.EhArquivo()) {
        if (Linha.EhCampoLivre())
            imprimir(Linha.GetRotulo().trimmed(), Linha.GetColuna(), false);
        else
            campoNomeadoCabecalho(Linha);
        return;
    }
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    // Decimals are applied only if the data sets exist. Without this an empty value from a missing
    // table would be turned into a number and printed.
    const bool existe = procurarConjunto(tabela) && (tabelaChave.isEmpty() || procurarConjunto(tabelaChave));
    QString valor = valorConjunto(Linha, false);
    if (existe && Linha.GetDecimais() != 0)
        valor = aplicarDecimais(valor, Linha.GetDecimais(), Linha.GetTamanho());
    imprimir(comRotulo(Linha, valor), Linha.GetColuna(), false);
}

void TDmImprimePedido::imprimirItens(const QList<TLinhaTabulacao>& Colunas)
{
    // Without a page size no item is printed, although the page's other rows are.
    if (qtdItens_ < 1)
        return;
    TSQLQuery& itens = conjunto(QStringLiteral("PedidoI"));
    const QString empresaLogada = ValoresLogin().FilialLogada;
    // The cursor is not rewound between pages: with 10 items per page, the second page goes on at
    // the eleventh. The loop ends when the page is full or the order has no more items.
    while (itensNaPagina_ < qtdItens_ && itemDaOrdem()) {
        const QString codProd = campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD"));
        // The product and stock records have to be opened before the columns are printed, because
        // layout columns and named fields read them for the current item.
        consultas().AbreProduto(codProd);
        consultas().AbreEstoqueProduto(campo(QStringLiteral("PedidoI"), QStringLiteral("CODEMPRESA")), codProd,
                                       campo(QStringLiteral("PedidoI"), QStringLiteral("CODGRADE")));
        // The state of the wrapped description belongs to one item. Column -1 means that no
        // description was printed yet, and linhaLivre_ that the current line has not yet taken a
        // piece of it.
        descricaoPendente_.clear();
        colunaDescricao_ = -1;
        linhaLivre_ = true;
        permutaItem_ = 0;
        AbrirLocalizacao(codProd, empresaLogada);

        for (int c = 0; c < Colunas.size(); ++c) {
            const TLinhaTabulacao& coluna = Colunas[c];
            const bool ultima = c == Colunas.size() - 1;
            // Set per column and read by imprimirColunaItem and imprimirNumeroI; empty means the
            // column asks for no decimals.
            mascara_ = coluna.GetDecimais() != 0 ? MascaraDecimais(coluna.GetDecimais()) : QString();
            // Comes before the column itself, so that a waiting piece of the description is
            // written to the left of it and the line is filled from left to right.
            oferecerDescricao(coluna.GetColuna());
            imprimirColunaItem(coluna, ultima);
        }
        // Pieces that found no place beside other columns get a line each. They are counted as
        // extra lines so that the space reserved for items still ends at the same height.
        while (!descricaoPendente_.isEmpty()) {
            imprimir(descricaoPendente_.takeFirst(), colunaDescricao_, true);
            ++linhasExtras_;
        }

        // Worked out before moving on, since the values come from the current record and Next()
        // would replace them with those of the following item.
        const double liquido = (campoReal(QStringLiteral("PedidoI"), QStringLiteral("PRECOUNIT"))
                                - campoReal(QStringLiteral("PedidoI"), QStringLiteral("DESCONTOVLR")))
                               * campoReal(QStringLiteral("PedidoI"), QStringLiteral("QUANTIDADE"));
        itens.Next();
        // With the issuing form each item's share of the discount is cut to 2 places before it is
        // added, so 0.4995 counts as 0.49. The order printout adds the full value and leaves
        // rounding to the printed field.
        if (ValoresFormulario)
            descontoPedidoItens_ += FTruncaDecimais(2, TFuncoes::CalcularPercentual(liquido, ValoresFormulario->DescontoPerc));
        else
            descontoPedidoItens_ += TFuncoes::CalcularPercentual(
                liquido, campoReal(QStringLiteral("PedidoC"), QStringLiteral("DESCONTOPERC")));
        ++itensNaPagina_;
    }
}

void TDmImprimePedido::oferecerDescricao(int Coluna)
{
    // A piece is written only if the column about to print lies at or to the right of the
    // description and the line has not taken a piece yet. Otherwise the piece waits for the next
    // line.
    if (descricaoPendente_.isEmpty() || colunaDescricao_ < 0 || Coluna < colunaDescricao_ || !linhaLivre_)
        return;
    imprimir(descricaoPendente_.takeFirst(), colunaDescricao_, false);
    linhaLivre_ = false;
}

void TDmImprimePedido::fimDeLinha()
{
    // Last chance for the description on this line, used when no column stood at or to the right
    // of it. After the line end the next line can take a piece again.
    if (linhaLivre_ && !descricaoPendente_.isEmpty() && colunaDescricao_ >= 0)
        imprimir(descricaoPendente_.takeFirst(), colunaDescricao_, false);
    imprimir(QString(), 0, true);
    linhaLivre_ = true;
}

void TDmImprimePedido::imprimirColunaItem(const TLinhaTabulacao& Coluna, bool Ultima)
{
    if (!Coluna.EhArquivo()) {
        // Named fields get the last-column flag because several of them end the line themselves.
        // The result is not used, so an unknown name prints nothing.
        campoNomeadoItem(Coluna, Ultima);
        return;
    }
    QString valor = valorConjunto(Coluna, true);
    if (!mascara_.isEmpty())
        valor = aplicarDecimais(valor, Coluna.GetDecimais(), Coluna.GetTamanho());
    imprimir(valor, Coluna.GetColuna(), false);
    if (Ultima)
        fimDeLinha();
}

// ---- totals ---------------------------------------------------------------

double TDmImprimePedido::R(double Valor) const
{
    // Uses the price precision from the billing parameters, or 5 places when none is set.
    return FArredonda(decimaisPreco_ > 0 ? decimaisPreco_ : 5, Valor);
}

double TDmImprimePedido::FreteDoTotal()
{
    // Operations of type C and D carry no freight in the total, whatever the freight type says.
    if (tpOperacao_ == QLatin1String("C") || tpOperacao_ == QLatin1String("D"))
        return 0;
    const QString tipo = campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOFRETE")).trimmed();
    bool ok = false;
    const int kind = tipo.toInt(&ok);
    // Type 3 adds nothing and types 1 and 4 add the freight. The remaining ones, an empty type
    // included, depend on the parameter read below. toInt fails on an empty text, so ok has to be
    // tested along with the number.
    if (ok && kind == 3)
        return 0;
    if (ok && (kind == 1 || kind == 4))
        return campoReal(QStringLiteral("PedidoC"), QStringLiteral("FRETE"));
    auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
    const auto paranf = TParametrosBO::getInstancia(conexao)->RetornaParanf();
    if (paranf && paranf->GetSomarfreteciftotalnf().trimmed() == QLatin1String("S"))
        return campoReal(QStringLiteral("PedidoC"), QStringLiteral("FRETE"));
    return 0;
}

double TDmImprimePedido::CalcularTotalPedido()
{
    abrirItens(0);
    auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
    std::unique_ptr<IInfoImportacaoPedido> importacao;
    const auto ehImportacao = [](const QString& Nop) {
        // An operation counts as import when its code starts with 3 or has a 3 as its sixth
        // character, as in "5102/3102", where position 5 counted from zero is the 3 after the
        // slash.
        return Nop.left(1) == QLatin1String("3") || Nop.mid(5, 1) == QLatin1String("3");
    };
    if (ehImportacao(nop_) || ehImportacao(nop2_)) {
        const auto paranf = TParametrosBO::getInstancia(conexao)->RetornaParanf();
        if (paranf && paranf->GetCalcbaseicmsimportacao() == 1) {
            const QString e = campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA"));
            const QString t = campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO"));
            const QString c = campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"));
            // A registered source takes precedence over the stored rows. The pointer stays empty
            // when the operation is no import or the parameter is not 1, and the item loop then
            // uses plain prices.
            const auto& fonteImportacao = Registro<TFonteInfoImportacao>::atual();
            importacao = fonteImportacao ? fonteImportacao(conexao_, e, t, c)
                                         : std::make_unique<TInfoImportacaoBanco>(conexao_, e, t, c);
        }
    }

    TSQLQuery& itens = conjunto(QStringLiteral("PedidoI"));
    double s = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        double preco = campoReal(QStringLiteral("PedidoI"), QStringLiteral("PRECOUNIT"));
        const double quantidade = campoReal(QStringLiteral("PedidoI"), QStringLiteral("QUANTIDADE"));
        if (importacao) {
            // The value belongs to the whole item, so it is spread over the units before the
            // multiplication below: a price of 10 with quantity 4 and a value of 8 becomes 12, and
            // the item counts 48.
            if (const auto vlrII = importacao->ValorII(campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD"))))
                preco += FDivide(*vlrII, quantidade);
        }
        // Rounds the running sum after each item and not just at the end, which changes the
        // result. With 2 places, two items of 3.333 give 3.33 and then 6.66, while rounding once
        // would give 6.67.
        s = R(s + (preco - campoReal(QStringLiteral("PedidoI"), QStringLiteral("DESCONTOVLR"))) * quantidade);
    }
    // Puts the cursor back for the printing that follows.
    itens.First();
    s = R(s);
    // Kept before the order discount is taken off, as this is what the "Soma dos Itens" field
    // prints.
    somaDosItens_ = s;
    s = R(s - campoReal(QStringLiteral("PedidoC"), QStringLiteral("DESCONTOVLR")));
    const QString tipoFrete = campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOFRETE")).trimmed();
    double f = 0;
    // Types 1 and 4 are missing on purpose of the sum: imprimirCopia adds them to the grand total,
    // and including them here would count the freight twice.
    if (tipoFrete.isEmpty() || tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("3")
        || tipoFrete == QLatin1String("5"))
        f = FreteDoTotal();
    return R(s + campoReal(QStringLiteral("PedidoC"), QStringLiteral("OUTRASDESPESAS"))
             + campoReal(QStringLiteral("PedidoC"), QStringLiteral("SEGURO")) + f);
}

// ---- amount in words -------------------------------------------------------

void TDmImprimePedido::MontarExtenso(const QString& Modo, double Valor)
{
    // The amount is rounded to cents first, so the words agree with the figures printed beside
    // them.
    vlrExtenso_->setValor(FArredondaFormato(2, Valor));
    const QString t = vlrExtenso_->Texto();
    int w = 0;
    // The mode picks the line width: "N" uses 35, "P" the layout's "Extenso 1", and other modes
    // its "Extenso 1 Dup". A width that is missing or not positive falls back to 35.
    if (Modo == QLatin1String("N"))
        w = 35;
    else if (Modo == QLatin1String("P"))
        w = leiaute_.ValorFixo(QStringLiteral("Extenso 1"));
    else
        w = leiaute_.ValorFixo(QStringLiteral("Extenso 1 Dup"));
    if (w <= 0)
        w = 35;

    const QStringList linhas = formatoTabulacao::LinhasExtenso(t, w);
    // Exactly three lines are kept, as the layout has fields for three; value() gives an empty
    // text for lines that do not exist.
    for (int n = 0; n < 3; ++n)
        extenso_[n] = linhas.value(n);
}

// ---- installments and cheques ----------------------------------------------

void TDmImprimePedido::CarregarDuplicatas(const QString& CodPedidoDup)
{
    duplicatas_.clear();
    if (!CodPedidoDup.trimmed().isEmpty()) {
        auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
        const auto parafat = TParametrosBO::getInstancia(conexao)->RetornaParafat();
        consultas().AbreDuplicatas(FStrZero(CodEmpresa, 2), TipoPedido + CodPedidoDup);
        TSQLQuery& q = conjunto(QStringLiteral("QDocRec"));
        int c = 0;
        // The rows are counted first because the financial discount has to be divided among them
        // before the first amount is formatted. A discount of 30 over 3 rows adds 10 to each.
        for (q.First(); !q.Eof(); q.Next())
            ++c;
        double parte = 0;
        if (c > 0 && parafat && parafat->GetDescfinancnf().trimmed() == QLatin1String("S"))
            parte = campoReal(QStringLiteral("PedidoC"), QStringLiteral("DESCFINANCEIRO")) / c;
        const QString cliente = campo(QStringLiteral("PedidoC"), QStringLiteral("CODCLIENTE"));
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("CODCLIENTE")).AsString() != cliente)
                continue;
            TParcelaImpressa p;
            p.Numero = q.FieldByName(QStringLiteral("CODDOCTO")).AsString();
            p.Vencimento = q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsString();
            // A due date equal to the session's movement date is replaced by this text. The cash
            // and instalment marks compare against the very same words, so changing them here
            // means changing them there.
            if (p.Vencimento == ValoresLogin().DataMovimento)
                p.Vencimento = QStringLiteral("A VISTA");
            p.Valor = formatarMascara(QStringLiteral("###,###,##0.00"),
                                      q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat()
                                          - q.FieldByName(QStringLiteral("VALORDESC")).AsFloat() + parte);
            duplicatas_.push_back(p);
        }
    }
    // Cash received at the closing becomes an entry of its own without a document number, placed
    // after the receivables.
    const double dinheiro = campoReal(QStringLiteral("Encefat"), QStringLiteral("VLRDINHEIRO"));
    if (dinheiro > 0)
        duplicatas_.push_back({QString(), QStringLiteral("A VISTA"),
                               formatarMascara(QStringLiteral("###,###,##0.00"), dinheiro)});

    // Without receivables of its own the order shows the instalments typed
    // on its quote, when the quotation settings ask for them.
    auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
    const auto paraorc = TParametrosBO::getInstancia(conexao)->BuscaParaorc();
    if (!paraorc || paraorc->GetPrazoprioridadeparcavulsa().trimmed().isEmpty())
        return;
    // A number in the first entry means that the order has real receivables, and these win over
    // the quote. A list holding just the cash entry has no number and can still be replaced.
    if (!duplicatas_.empty() && !duplicatas_[0].Numero.isEmpty())
        return;
    // This call also opens QAux with the quote's instalments, which the loop below reads, so it
    // must stay directly before it.
    if (!orcamentoExiste(campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                         campo(QStringLiteral("PedidoC"), QStringLiteral("CODORC"))))
        return;
    duplicatas_.clear();
    for (int n = 1; n <= 6; ++n) {
        const QString vencimento = campo(QStringLiteral("QAux"), QStringLiteral("VENCPARC0%1").arg(n));
        if (vencimento.trimmed().isEmpty())
            continue;
        // The list grows up to the instalment's own position, so a gap is kept: with instalments 1
        // and 3 filled in, entry 2 stays blank and "Vencimento 3" still prints the third one.
        if (duplicatas_.size() < static_cast<size_t>(n))
            duplicatas_.resize(static_cast<size_t>(n));
        duplicatas_[static_cast<size_t>(n - 1)] = {
            QString(), vencimento,
            formatarMascara(QStringLiteral("###,###,##0.00"),
                            campoReal(QStringLiteral("QAux"), QStringLiteral("VLRPARC0%1").arg(n)))};
    }
}

bool TDmImprimePedido::orcamentoExiste(const QString& CodEmpresaOrc, const QString& CodOrc)
{
    if (CodOrc.trimmed().isEmpty())
        return false;
    // Leaves QAux open for the caller. The delivery city and the return orders use the same data
    // set, so its fields have to be read before one of those is opened.
    consultas().AbreParcelasOrcamento(CodEmpresaOrc, CodOrc);
    return !conjunto(QStringLiteral("QAux")).IsEmpty();
}

void TDmImprimePedido::CarregarCheques()
{
    cheques_.clear();
    consultas().AbreCheques(FStrZero(CodEmpresa, 2), QStringLiteral("51") + CodPedido);
    TSQLQuery& q = conjunto(QStringLiteral("QPreterc"));
    const auto texto = [&q](const char* Campo, int Largura) {
        return q.FieldByName(QString::fromLatin1(Campo)).AsString().left(Largura);
    };
    // At most five cheques are kept, and the texts are cut to fixed widths while reading, so the
    // layout fields can print them as they are.
    for (q.First(); !q.Eof() && cheques_.size() < 5; q.Next()) {
        TChequeImpresso c;
        c.Emissao = texto("DT_EMISSAO", 10);
        c.Entrada = texto("DT_ENTRADA", 10);
        c.Cliente = texto("CODCLIENTE", 8);
        c.Sacado = texto("SACADO", 45);
        c.Banco = texto("CODBANCO", 4);
        c.Agencia = texto("CODAGEN", 5);
        c.NomeBanco = texto("NOMEBANCO", 20);
        c.Conta = texto("CONTA", 15);
        c.Numero = texto("NUMCHEQUE", 10);
        c.Valor = q.FieldByName(QStringLiteral("VLRCHEQUE")).AsFloat();
        cheques_.push_back(c);
    }
}

// ---- texts of an item --------------------------------------------------------

QString TDmImprimePedido::JuntarLinhas(const QStringList& Linhas)
{
    return Linhas.join(QLatin1Char(' ')).trimmed();
}

QStringList TDmImprimePedido::QuebrarLinhas(const QStringList& Texto, int Largura)
{
    QStringList r;
    // A width of zero or less gives no pieces at all, so a description field without a length
    // prints nothing.
    if (Largura <= 0)
        return r;
    for (const QString& linha : Texto) {
        if (linha.size() <= Largura) {
            r << linha;
            continue;
        }
        // Cuts at the exact width without looking for word ends: "ABCDEFGHIJ" at width 4 gives
        // "ABCD", "EFGH" and "IJ". Pieces are trimmed, but a line that already fits is kept as it
        // is.
        for (qsizetype i = 0; i < linha.size(); i += Largura)
            r << linha.mid(i, Largura).trimmed();
    }
    return r;
}

bool TDmImprimePedido::AbrirLocalizacao(const QString& CodProd, const QString& CodEmpresaLocal)
{
    try {
        const QString empresa = CodEmpresaLocal.isEmpty() ? ValoresLogin().FilialLogada : CodEmpresaLocal;
        auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
        TParametrosBO* params = TParametrosBO::getInstancia(conexao);
        bool porEmpresa = false;
        // The parameter is read only when the database has that column; without it locations are
        // searched for the product regardless of the branch setting.
        if (params->ParacadTemColuna(QStringLiteral("LOCALIZAPRODUTOPOREMPRESA"))) {
            const auto paracad = params->RetornaParacad();
            porEmpresa = paracad && paracad->GetLocalizaprodutoporempresa() == 1;
        }
        consultas().AbreLocalizacao(porEmpresa, CodProd, empresa);
        return !conjunto(QStringLiteral("Locprod")).IsEmpty();
    } catch (const EMovanta& e) {
        // The error goes on with its class name on a second line, which tells the user what kind
        // of failure stopped the print.
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    }
}

QString TDmImprimePedido::TextoSeries()
{
    auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
    const auto parafat = TParametrosBO::getInstancia(conexao)->RetornaParafat();
    if (!parafat || parafat->GetControleserie().trimmed() != QLatin1String("S"))
        return {};
    // Own-document entries and sales returns have their serials filed under document type "06" and
    // not under the order's type, so searching with the latter would find nothing.
    const QString tipo = (tpOperacao_ == QLatin1String("A") || devVenda_ == QLatin1String("S"))
                             ? QStringLiteral("06")
                             : campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO"));
    const QString empresa = campo(QStringLiteral("PedidoI"), QStringLiteral("CODEMPRESA"));
    const QString prod = campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD"));
    const QString pedido = campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"));
    const auto ler = [&](bool PorReserva, const QString& Tipo, const QString& Documento) {
        consultas().AbreSeries(PorReserva, empresa, prod, Tipo, Documento);
        return !conjunto(QStringLiteral("QRetSeries")).IsEmpty();
    };
    bool achou = false;
    // An operation that does not update stock has no stock movement to search, so its serials are
    // looked for as reservations, provided that the table has the reservation columns. An empty
    // flag counts as updating stock.
    if (atualEst_ != QLatin1String("N"))
        achou = ler(false, tipo, pedido);
    else if (conexao_->ColunasDaTabela(QStringLiteral("CONTSER")).contains(QStringLiteral("TIPODOCRESERVA")))
        achou = ler(true, tipo, pedido);
    const QString importado = campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDOIMPORTADO")).trimmed();
    // Second attempt: an order imported from another one may have its serials filed under the
    // original document.
    if (!achou && !importado.isEmpty())
        achou = ler(false, campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDOIMPORTADO")), importado);
    if (!achou)
        return {};
    QString texto;
    TSQLQuery& q = conjunto(QStringLiteral("QRetSeries"));
    for (q.First(); !q.Eof(); q.Next())
        texto += q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed() + QStringLiteral(" / ");
    // Removes the separator left after the last serial, so "A1 / B2 / " becomes "A1 / B2".
    texto.chop(3);
    return texto.trimmed();
}

QString TDmImprimePedido::TextoLotes(bool SoCodigos)
{
    const QString prod = campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD"));
    const QString pedido = campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"));
    const bool entrada = tpOperacao_ == QLatin1String("A");
    // An entry by own document brought its lots in as entries of document
    // "51" + the order; any other order wrote them off as an invoice.
    consultas().AbreLotes(entrada, ValoresLogin().FilialLogada, entrada ? QStringLiteral("51") + pedido : pedido,
                          prod);
    TSQLQuery& q = conjunto(QStringLiteral("QLotes"));
    if (q.IsEmpty())
        return {};
    // The heading is added for written-off lots with quantities. A list of bare codes, or the lots
    // of an entry, starts directly with the first code.
    QString texto = (SoCodigos || entrada) ? QString() : QStringLiteral("Lote(s): ");
    for (q.First(); !q.Eof(); q.Next()) {
        texto += q.FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed();
        if (!SoCodigos)
            texto += QLatin1Char('(')
                     + formatarMascara(QStringLiteral("0.00"), q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat())
                     + QLatin1Char(')');
        texto += QStringLiteral(" / ");
    }
    texto.chop(3);
    return texto;
}

bool TDmImprimePedido::abrirComponentesKit()
{
    // Opens the components written off for the current item. Both the component list and the lot
    // field use it, and both go through BaixaNF from the first row.
    consultas().AbreComponentesKit(campo(QStringLiteral("PedidoI"), QStringLiteral("CODEMPRESA")),
                                   campo(QStringLiteral("PedidoI"), QStringLiteral("TIPOPEDIDO")),
                                   campo(QStringLiteral("PedidoI"), QStringLiteral("CODPEDIDO")),
                                   campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD")));
    return !conjunto(QStringLiteral("BaixaNF")).IsEmpty();
}

void TDmImprimePedido::ImprimirComponentesKit(int Coluna)
{
    if (!abrirComponentesKit())
        return;
    TSQLQuery& q = conjunto(QStringLiteral("BaixaNF"));
    for (q.First(); !q.Eof(); q.Next()) {
        QString quantidade;
        pf_->FormataNumero(QStringLiteral("#,#00.00"), quantidade, q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        // The widths asked for add up to 64 characters: 2 for the dash, 50 for the description, 7
        // for the quantity, 3 for the unit and 2 blanks between them. Each component ends its own
        // line and counts as an extra one.
        imprimir(QStringLiteral("- ") + FAlinhaEsquerda(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), 50)
                     + QLatin1Char(' ') + FAlinhaDireita(7, quantidade.right(7)) + QLatin1Char(' ')
                     + FAlinhaEsquerda(q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString(), 3),
                 Coluna, true);
        ++linhasExtras_;
    }
    // The last component ended its line, so the next line can take a waiting piece of the
    // description.
    linhaLivre_ = true;
}

QString TDmImprimePedido::TextoPermuta()
{
    // Besides the text, the method leaves the sum of the values used in permutaItem_. It starts at
    // zero on each call, so calling it twice for an item does not double the sum.
    permutaItem_ = 0;
    consultas().AbrePermutas(campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                             campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
                             campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO")),
                             campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD")));
    QString texto;
    TSQLQuery& q = conjunto(QStringLiteral("CtPermu"));
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = q.FieldByName(QStringLiteral("VALORUSADO")).AsFloat();
        texto += q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(40).trimmed() + QStringLiteral("(Série: ")
                 + q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed() + QStringLiteral(" - Valor: ")
                 + formatarMascara(QStringLiteral("###,###,###0.00"), valor) + QStringLiteral(") / ");
        permutaItem_ += valor;
    }
    texto.chop(3);
    return texto;
}

QString TDmImprimePedido::DescricaoGrade()
{
    // Kind 0 means the product has no grades and gets a fixed text. Kinds 1 and 2 have one
    // description, and kind 3 has two. Other kinds, and a grade that is not registered for the
    // product, give an empty text.
    const int grade = static_cast<int>(campoReal(QStringLiteral("Produto"), QStringLiteral("GRADE")));
    if (grade == 0)
        return QStringLiteral("GRADE PADRAO");
    consultas().AbreGradeProduto(campo(QStringLiteral("PedidoI"), QStringLiteral("CODPROD")),
                                 campo(QStringLiteral("PedidoI"), QStringLiteral("CODGRADE")));
    if (conjunto(QStringLiteral("ProdGrade")).IsEmpty())
        return {};
    const QString codGrade = campo(QStringLiteral("ProdGrade"), QStringLiteral("CODGRADE"));
    if (grade == 1 || grade == 2) {
        consultas().AbreGrade(codGrade);
        return campo(QStringLiteral("Grade"), QStringLiteral("DESCRICAO"));
    }
    if (grade != 3)
        return {};
    const auto sub = [&](const QString& Codigo, int Divisao) {
        consultas().AbreSubGrade(Codigo, Divisao);
        return campo(QStringLiteral("SubGrade"), QStringLiteral("DESCSUBGRADE"));
    };
    // The code holds two parts of 2 characters: "0102" looks up "01" in division 1 and "02" in
    // division 2, and the two descriptions are joined with a blank.
    return sub(codGrade.mid(0, 2), 1) + QLatin1Char(' ') + sub(codGrade.mid(2, 2), 2);
}

QString TDmImprimePedido::PedidosDevolucao()
{
    consultas().AbrePedidosDevolucao(campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                                     campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
                                     campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO")));
    return campo(QStringLiteral("QAux"), QStringLiteral("DOCUMENTOS"));
}

// ---- named fields ----------------------------------------------------------------

double TDmImprimePedido::somaItens(TConsultasImpressaoPedido::TSoma Soma)
{
    // Each sum runs its own query into QTotal and reads it at once, so the next sum may reuse the
    // data set.
    consultas().AbreSomaItens(Soma, campo(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                              campo(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
                              campo(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO")));
    return campoReal(QStringLiteral("QTotal"), QStringLiteral("TOTAL"));
}

void TDmImprimePedido::imprimirNumeroN(const TLinhaTabulacao& Linha, double Valor)
{
    QString t = textoGeral(Valor);
    if (Linha.GetTamanho() >= 1)
        t = t.left(Linha.GetTamanho());
    // A row without decimals prints nothing here. Fields that have to work without them, such as
    // "Total Quantidade", format the number themselves.
    if (Linha.GetDecimais() <= 0)
        return;
    imprimir(comRotulo(Linha, aplicarDecimais(t, Linha.GetDecimais(), Linha.GetTamanho())), Linha.GetColuna(), false);
}

void TDmImprimePedido::imprimirNumeroI(const TLinhaTabulacao& Linha, const QString& Texto, bool Ultima)
{
    const double v = FValorTexto(Texto);
    QString s;
    // Without decimals the number prints in its general form, otherwise with the mask
    // imprimirItens set for this column. Labels are not printed on item columns.
    if (mascara_.isEmpty())
        s = textoGeral(v);
    else
        pf_->FormataNumero(mascara_, s, v);
    imprimir(FAlinhaDireita(Linha.GetTamanho(), s.trimmed()), Linha.GetColuna(), false);
    if (Ultima)
        fimDeLinha();
}

bool TDmImprimePedido::campoNomeadoCabecalho(const TLinhaTabulacao& Linha)
{
    // The name stored in the layout chooses the value, so these texts must match the stored names
    // to the letter. Some are compared as written and others in upper case, which makes the latter
    // insensitive to case. An unknown name prints nothing and returns false.
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    const int tam = Linha.GetTamanho();
    const int col = Linha.GetColuna();
    const auto S = [](const char* t) { return QString::fromUtf8(t); };

    if (nome == S("Avanço Produtos")) {
        // Fills the rest of the item area so that the rows below start at a fixed height. With
        // room for 10 items, 7 printed and 2 extra lines, it advances 1 line. A result below zero
        // advances none.
        saltar(qtdItens_ - itensNaPagina_ - linhasExtras_);
    } else if (nome == S("Total Pedido")) {
        // The value paid by exchange is taken off, and it is known only after the items have
        // printed, so this row has to come below the product block. A total used up by exchanges
        // prints nothing.
        if (totalPedido_ - permutaCopia_ > 0)
            imprimirNumeroN(Linha, totalPedido_ - permutaCopia_);
    } else if (nome == S("Total Geral Pedido")) {
        if (totalComFrete_ - permutaCopia_ > 0)
            imprimirNumeroN(Linha, totalComFrete_ - permutaCopia_);
    } else if (nome == S("Soma dos Itens")) {
        imprimirNumeroN(Linha, somaDosItens_);
    } else if (nome == S("Desconto do Pedido")) {
        imprimirNumeroN(Linha, descontoPedidoItens_ + somaDescontoItens_);
        // Cleared after printing, so on an order of several pages the next page shows the discount
        // of its own items and not the running sum.
        descontoPedidoItens_ = 0;
        somaDescontoItens_ = 0;
    } else if (maiusculoC(nome) == S("TOTAL DESC SERVICO")) {
        imprimirNumeroN(Linha, somaItens(TSoma::DescontoServicos));
    } else if (maiusculoC(nome) == S("TOTAL VLR SERVICO")) {
        imprimirNumeroN(Linha, somaItens(TSoma::ValorServicos));
    } else if (maiusculo == S("TOTAL DESC VENDA")) {
        imprimirNumeroN(Linha, somaItens(TSoma::DescontoVenda));
    } else if (maiusculo == S("TOTAL VLR VENDA")) {
        imprimirNumeroN(Linha, FArredonda(Linha.GetDecimais(),
                                          somaItens(TSoma::ValorVenda)));
    } else if (maiusculo == S("TOTAL QUANTIDADE")) {
        const double q = somaItens(TSoma::Quantidade);
        QString s;
        // Formatted directly, so a quantity without decimals is printed too.
        pf_->FormataNumero(MascaraDecimais(Linha.GetDecimais()), s, q);
        imprimir(comRotulo(Linha, FAlinhaDireita(tam, s.trimmed())), col, false);
    } else if (maiusculo == S("TOTAL PESO")) {
        imprimirNumeroN(Linha, somaItens(TSoma::Peso));
    } else if (maiusculo == S("CIDADE DE ENTREGA")) {
        consultas().AbreCidade(campo(S("Cliente"), S("CODCIDADEENT")));
        // The row of question marks shows on paper that the customer's delivery city was not
        // found.
        const bool achou = !conjunto(S("QAux")).IsEmpty();
        imprimir(achou ? campo(S("QAux"), S("CIDADE")) : S("???????"), col, false);
    } else if (nome == S("Data Emissao")) {
        imprimir(ValoresLogin().DataMovimento, col, false);
    } else if (maiusculoI(nome) == S("X DA SAIDA")) {
        // The test for an empty type is needed because contains() is true for an empty text, which
        // would mark an order without an operation. Types 1, 2, 3, 4, B and C count as going out,
        // A and D as coming in, and 1 and 4 as services.
        imprimir(!tpOperacao_.isEmpty() && S("1234BC").contains(tpOperacao_) ? S("X") : S(" "), col, false);
    } else if (maiusculo == S("X DA ENTRADA")) {
        imprimir(!tpOperacao_.isEmpty() && S("AD").contains(tpOperacao_) ? S("X") : S(" "), col, false);
    } else if (maiusculo == S("X DE SERVICO")) {
        imprimir(!tpOperacao_.isEmpty() && S("14").contains(tpOperacao_) ? S("X") : S(" "), col, false);
    } else if (nome == S("X a Vista")) {
        // Cash is recognised by the payment term "000" or by a first instalment that
        // CarregarDuplicatas marked as "A VISTA".
        const bool vista = campo(S("PedidoC"), S("CODPRAZO")).trimmed() == S("000")
                           || (!duplicatas_.empty() && duplicatas_[0].Vencimento == S("A VISTA"));
        imprimir(vista ? S("X") : S(" "), col, false);
    } else if (nome == S("X Com Duplicata")) {
        const bool vista = !duplicatas_.empty() && duplicatas_[0].Vencimento == S("A VISTA");
        imprimir(vista ? S(" ") : S("X"), col, false);
    } else if (maiusculo == S("NAO FATURADO")) {
        // The blank text is 20 characters long, as long as the notice, so both cases take up the
        // same space on the line.
        imprimir(campo(S("PedidoC"), S("FATURADO")).trimmed() != S("S") ? S("*** NAO FATURADO ***")
                                                                          : QString(20, QLatin1Char(' ')),
                 col, false);
    } else if (nome == S("Extenso 1") || nome == S("Extenso 2") || nome == S("Extenso 3")) {
        // The last digit of the name picks the line. Unused space is filled with asterisks so that
        // nothing can be written in after the amount: a line of 9 characters in a field of 10 gets
        // one.
        const QString linha = extenso_[nome.right(1).toInt() - 1];
        imprimir(linha.size() < tam ? linha + QString(tam - linha.size(), QLatin1Char('*')) : linha, col, false);
    } else if (maiusculo == S("PED DEV (VARIOS)")) {
        QString docs;
        // A failure here is shown to the user but does not stop the print; the row then has just
        // its label.
        try {
            docs = PedidosDevolucao();
        } catch (const EMovanta& e) {
            TMessageUtil::MostrarErro(
                S("Ocorreu um erro ao buscar a informação de pedidos de devolução!\rMotivo: ") + e.Message());
        }
        imprimir(Linha.GetRotulo().trimmed() + QLatin1Char(' ') + docs, col, false);
    } else if (maiusculo == S("PRAZO TRATANDO VAZIO")) {
        QString desc;
        const QString prazo = campo(S("PedidoC"), S("CODPRAZO"));
        // The search decides whether the description is read, so an empty or unknown term prints
        // an empty text and not the description of whichever term was current.
        if (!prazo.trimmed().isEmpty() && localizar(conjunto(S("CondPag")), S("CODPRAZO"), prazo))
            desc = campo(S("CondPag"), S("DESCRICAO"));
        imprimir(tam > 0 ? desc.left(tam) : desc, col, false);
    } else if (maiusculo == S("TOTAL CHEQUES")) {
        double total = 0;
        for (const TChequeImpresso& c : cheques_)
            total += c.Valor;
        QString s;
        pf_->FormataNumero(MascaraDecimais(Linha.GetDecimais()), s,
                           FValorTexto(CortarLargura(formatarMascara(S("########0.00"), total), tam)));
        imprimir(FAlinhaDireita(tam, s.trimmed()), col, false);
    } else {
        // Installments 1 to 10, first page of the copy only.
        for (int n = 1; n <= 10; ++n) {
            const QString sufixo = QString::number(n);
            // The whole name is compared, so "Vencimento 1" is not mistaken for "Vencimento 10".
            const bool numero = nome == S("Numero Duplicata ") + sufixo;
            const bool vencimento = nome == S("Vencimento ") + sufixo;
            const bool valor = nome == S("Valor ") + sufixo;
            if (!numero && !vencimento && !valor)
                continue;
            // On later pages, or when there is no such instalment, the field is recognised but
            // prints nothing.
            if (primeiraPagina_ && static_cast<size_t>(n) <= duplicatas_.size()) {
                const TParcelaImpressa& p = duplicatas_[static_cast<size_t>(n - 1)];
                imprimir(numero ? p.Numero : vencimento ? p.Vencimento : FAlinhaDireita(tam, p.Valor), col, false);
            }
            return true;
        }
        // Cheque fields: the prefix, then the cheque number in the last character.
        struct Prefixo {
            const char* texto;
            int comprimento;
        };
        // The number is the length of the full name, the prefix plus one digit: "EMISSAO CHEQUE "
        // has 15 characters, hence 16. The order of the entries must match the array of values
        // below, with the amount last because it is formatted separately.
        static const Prefixo prefixos[] = {{"EMISSAO CHEQUE ", 16}, {"ENTRADA CHEQUE ", 16}, {"CLIENTE CHEQUE ", 16},
                                           {"SACADO CHEQUE ", 15},  {"CODBANCO CHEQUE ", 17}, {"AGENCIA CHEQUE ", 16},
                                           {"BANCO CHEQUE ", 14},   {"CONTA CHEQUE ", 14},    {"NUMERO CHEQUE ", 15},
                                           {"VALOR CHEQUE ", 14}};
        for (int k = 0; k < 10; ++k) {
            const QString prefixo = QString::fromLatin1(prefixos[k].texto);
            // The length is needed besides the prefix, because "CODBANCO CHEQUE 1" also contains
            // "BANCO CHEQUE "; its 17 characters keep it apart from the 14 of the bank name.
            if (!maiusculo.contains(prefixo) || nome.size() != prefixos[k].comprimento)
                continue;
            const QChar ultimo = nome.at(nome.size() - 1);
            // A name that ends in something other than a digit means the first cheque. Number 0,
            // or one beyond the cheques loaded, prints nothing.
            const int n = ultimo.isDigit() ? ultimo.digitValue() : 1;
            if (n < 1 || static_cast<size_t>(n) > cheques_.size())
                return true;
            const TChequeImpresso& c = cheques_[static_cast<size_t>(n - 1)];
            const QString valores[] = {c.Emissao, c.Entrada, c.Cliente, c.Sacado, c.Banco,
                                       c.Agencia, c.NomeBanco, c.Conta,  c.Numero};
            if (k < 9) {
                imprimir(valores[k], col, false);
            } else {
                QString s;
                pf_->FormataNumero(MascaraDecimais(Linha.GetDecimais()), s,
                                   FValorTexto(CortarLargura(formatarMascara(S("########0.00"), c.Valor), tam)));
                imprimir(FAlinhaDireita(tam, s.trimmed()), col, false);
            }
            return true;
        }
        return false;
    }
    return true;
}

bool TDmImprimePedido::campoNomeadoItem(const TLinhaTabulacao& Linha, bool Ultima)
{
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    const int tam = Linha.GetTamanho();
    const int col = Linha.GetColuna();
    const auto S = [](const char* t) { return QString::fromUtf8(t); };
    // Read from the current PedidoI record, so they belong to the item imprimirItens stands on.
    const double quantidade = campoReal(S("PedidoI"), S("QUANTIDADE"));
    const double preco = campoReal(S("PedidoI"), S("PRECOUNIT"));
    const double desconto = campoReal(S("PedidoI"), S("DESCONTOVLR"));
    // The field's own line ends before it, each one more line of the item.
    const auto linhasAntes = [&] {
        // Counted so that "Avanço Produtos" advances that much less further down the page.
        for (int i = 0; i < Linha.GetLinha(); ++i) {
            imprimir(QString(), 0, true);
            ++linhasExtras_;
        }
    };

    if (nome == S("Total Desconto Item")) {
        QString t = formatarMascara(S("########0.00"), quantidade * desconto);
        if (tam > 0)
            t = t.left(tam);
        else if (tam < 0)
            t.clear();
        imprimirNumeroI(Linha, t, Ultima);
    } else if (nome == S("Desconto Valor -> %")) {
        // A discount of 5 on a price of 50 gives 0.1 and prints as 10.
        imprimirNumeroI(Linha, CortarLargura(formatarMascara(S("########0.00"), FDivide(desconto, preco) * 100), tam),
                        Ultima);
    } else if (nome == S("Total Item") || nome == S("Valor Total")) {
        double v = 0;
        // With price 10, discount 1 and quantity 3 the net total is 27. The gross total is 30, and
        // the 3 of discount is then added to the sum that "Desconto do Pedido" prints; in the net
        // case it is already taken off and must not appear there again.
        if (totalLiquido_) {
            v = (preco - desconto) * quantidade;
        } else {
            v = preco * quantidade;
            somaDescontoItens_ += desconto * quantidade;
        }
        if (decimaisPreco_ > 0)
            v = FArredondaFormato(decimaisPreco_, v);
        const QString t = mascara_.isEmpty() ? textoGeral(v) : formatarMascara(mascara_, v);
        imprimirNumeroI(Linha, CortarLargura(t, tam), Ultima);
    } else if (nome == S("Valor Unitario")) {
        const double v = unitarioLiquido_ ? preco - desconto : preco;
        imprimirNumeroI(Linha, CortarLargura(formatarMascara(S("########0.00"), v), tam), Ultima);
    } else if (maiusculo == S("QTD EMBALAGENS")) {
        // A quantity of 24 with a multiple of 6 gives 4 packages. A product without a multiple
        // gives 0, which also avoids dividing by zero.
        const double multiplo = campoReal(S("Produto"), S("MULTIPLO"));
        const double v = multiplo > 0 ? quantidade / multiplo : 0;
        imprimirNumeroI(Linha, CortarLargura(formatarMascara(S("########0.00"), v), tam), Ultima);
    } else if (nome == S("Embalagem Várias Un")) {
        QString t;
        const QString unidade = campo(S("PedidoI"), S("UNIDADESAIDA"));
        // An item sold in a unit other than the product's own shows the description of that unit;
        // otherwise the product's packaging text is used.
        if (unidade != campo(S("Produto"), S("UNIDADESAIDA"))) {
            consultas().AbreUnidade(unidade);
            t = campo(S("Unidades"), S("DESCRICAO")).trimmed();
        } else {
            t = campo(S("Produto"), S("EMBALAGEM"));
        }
        if (tam != 0)
            t = CortarLargura(t, tam);
        imprimir(t, col, false);
        if (Ultima)
            fimDeLinha();
    } else if (maiusculo == S("DESCRICAO AVULSA") || maiusculo == S("DESCRICAO ALTERADA")
               || maiusculo == S("REFERENCIA ALTERADA")) {
        consultas().AbreProdutoNaoCadastrado(campo(S("PedidoI"), S("CODEMPRESA")), campo(S("PedidoI"), S("TIPOPEDIDO")),
                                             campo(S("PedidoI"), S("CODPEDIDO")), campo(S("PedidoI"), S("CODPROD")),
                                             campo(S("PedidoI"), S("ID_ITEM")));
        // A row in PrdNCad means that the texts were typed for this very item, and they then
        // replace those of the product record.
        const bool avulsa = !conjunto(S("PrdNCad")).IsEmpty();
        if (maiusculo == S("DESCRICAO ALTERADA")) {
            imprimir(avulsa ? campo(S("PrdNCad"), S("LINHA1")) : campo(S("Produto"), S("DESCRICAO")), col, false);
        } else if (maiusculo == S("REFERENCIA ALTERADA")) {
            // The issuing form's printout falls back on the product's
            // reference, the order printout on its description.
            const QString semAvulsa = ValoresFormulario ? S("REFERENCIA") : S("DESCRICAO");
            imprimir(avulsa ? campo(S("PrdNCad"), S("REFERENCIANOVA")) : campo(S("Produto"), semAvulsa), col, false);
        } else {
            QStringList linhas;
            const auto semFinal = [](QString t) {
                while (t.endsWith(QLatin1Char(' ')))
                    t.chop(1);
                return t;
            };
            if (avulsa) {
                // The free description wins when it is filled in; the three separate lines are the
                // fallback for a null or missing field.
                TField* livre = conjunto(S("PrdNCad")).FindField(S("DESCLIVRE"));
                if (livre && !livre->IsNull())
                    linhas << semFinal(livre->AsString());
                else
                    for (const char* c : {"LINHA1", "LINHA2", "LINHA3"})
                        linhas << semFinal(campo(S("PrdNCad"), S(c)));
            } else {
                linhas << semFinal(campo(S("Produto"), S("DESCRICAO")));
                for (const char* c : {"DESCRICAO2", "DESCRICAO3"}) {
                    const QString d = semFinal(campo(S("Produto"), S(c)));
                    if (!d.isEmpty())
                        linhas << d;
                }
            }
            // The lines are joined into one text and cut to the field width. At width 40 a text of
            // 90 characters gives pieces of 40, 40 and 10: the first prints now and two wait in
            // descricaoPendente_ for the next lines.
            QStringList pedacos = QuebrarLinhas({JuntarLinhas(linhas)}, tam);
            if (!pedacos.isEmpty())
                imprimir(pedacos.takeFirst(), col, false);
            // Marks the line as taken, so oferecerDescricao does not write the second piece over
            // the first when the columns to the right are printed.
            linhaLivre_ = false;
            descricaoPendente_ = pedacos;
            colunaDescricao_ = col;
        }
    } else if (nome == S("Número de Séries")) {
        linhasAntes();
        const QString series = TextoSeries();
        // The issuing form's printout prints nothing for an item without
        // serial numbers.
        if (series.isEmpty() && ValoresFormulario)
            return true;
        // A text wider than the field is spread over several lines, each cut at the exact width
        // and counted as an extra line.
        if (tam > 0 && series.size() > tam) {
            for (qsizetype i = 0; i < series.size(); i += tam) {
                imprimir(series.mid(i, tam), col, true);
                ++linhasExtras_;
            }
        } else {
            imprimir(series, col, true);
        }
        linhaLivre_ = true;
    } else if (nome == S("Lote Simples/Quant.") || nome == S("Lote Simples")) {
        QString lotes = TextoLotes(nome == S("Lote Simples"));
        if (!lotes.isEmpty()) {
            // The lots of the components written off with a kit follow the
            // item's own, within the line's 136 characters; the issuing
            // form's printout leaves them out.
            auto* conexao = dynamic_cast<TSQLConnection*>(conexao_);
            const auto parafat = TParametrosBO::getInstancia(conexao)->RetornaParafat();
            // abrirComponentesKit comes last in the condition, so its query runs only if the
            // earlier tests pass.
            if (!ValoresFormulario && parafat && parafat->GetUsakit().trimmed() == S("S") && abrirComponentesKit()) {
                TSQLQuery& kit = conjunto(S("BaixaNF"));
                for (kit.First(); !kit.Eof(); kit.Next()) {
                    const QString lote = kit.FieldByName(S("LOTE")).AsString().trimmed();
                    if (!lote.isEmpty())
                        lotes += S(" / ") + lote;
                }
                if (lotes.size() >= 137)
                    lotes.truncate(136);
            }
            linhasAntes();
            imprimir(lotes, col, false);
        }
        if (Ultima)
            fimDeLinha();
    } else if (nome == S("Número de Lote")) {
        const QString lotes = TextoLotes(true);
        if (!lotes.isEmpty()) {
            // Ends the item's current line first, so the lots stand on a line of their own below
            // it. The heading has 8 characters, which is why the codes start at col + 8.
            imprimir(QString(), 0, true);
            ++linhasExtras_;
            imprimir(S("Lotes.: "), col, false);
            imprimir(lotes, col + 8, false);
        }
    } else if (maiusculo == S("PERMUTA")) {
        linhasAntes();
        const QString permuta = TextoPermuta();
        // Adds the item's exchange value to the copy's sum, which the total fields further down
        // take off. TextoPermuta must have run just before, as it sets permutaItem_.
        permutaCopia_ += permutaItem_;
        if (!permuta.isEmpty()) {
            // A waiting piece of the description is written on this line first, since the exchange
            // text ends the line.
            if (!descricaoPendente_.isEmpty() && colunaDescricao_ >= 0)
                imprimir(descricaoPendente_.takeFirst(), colunaDescricao_, false);
            imprimir(S("Permuta.......: ") + permuta, col, true);
            ++linhasExtras_;
            linhaLivre_ = true;
        }
    } else if (maiusculo == S("TOTAL PERMUTA")) {
        linhasAntes();
        // Calls TextoPermuta again to get the item's sum but does not add it to the copy's sum, so
        // a layout with both exchange fields takes the value off once.
        if (!TextoPermuta().isEmpty()) {
            imprimir(S("TOTAL PERMUTA: ") + formatarMascara(S("###,###,###0.00"), permutaItem_), col, false);
            ++linhasExtras_;
        }
    } else if (maiusculo == S("COMPONENTES KIT")) {
        linhasAntes();
        ImprimirComponentesKit(col);
    } else if (maiusculo == S("GRADE")) {
        saltar(Linha.GetLinha());
        imprimir(DescricaoGrade(), col, false);
    } else {
        return false;
    }
    return true;
}
