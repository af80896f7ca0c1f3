// The several-orders invoices printed on pre-printed forms by the invoice
// layout.
#include "invoicing/several_orders/printing/formulario_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/printing/consultas_formulario_nf_var_ped.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/dm_imprime_nf.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "rotinas/impressao/configura_impressao.h"
#include "refdata/grades/subgrade_dao.h"
#include "refdata/localidades/cidades_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace formularioNfVarPedDetalhe {

// Shared mask for money that has no decimals setting of its own in the layout: instalment amounts,
// the total discount text and the values of exchanged goods.
const QString kMascaraParcelaNfVarPed = u"###,###,##0.00"_s;
// Upper limit of the instalment matrix. The receivables branch of MatrizDocuRec stops and pads at
// this size, and the order's own plan is read at exactly this many positions.
const int kParcelasFormularioNfVarPed = 24;

// "A" for 1, "B" for 2, ..., "Z", then "AA", "AB", ...
QString letraParcelaNfVarPed(int Numero)
{
    // Bijective base 26: there is no zero digit, hence the "n - 1" in both the remainder and the
    // division. For 28, (27 % 26) gives "B" and n becomes 27 / 26 = 1, which puts "A" in front:
    // "AB". For 26 the result is "Z" and n drops to 0. Zero or a negative number gives an empty
    // string.
    QString letras;
    for (int n = Numero; n > 0; n = (n - 1) / 26)
        letras.prepend(QChar(u'A' + (n - 1) % 26));
    return letras;
}

// An empty mask is a signal and not a format: valorDaLinha then leaves the value as text, and
// regraValor rounds it to a whole number.
QString mascaraColunaNfVarPed(int Decimais)
{
    return Decimais > 0 ? formatoTabulacao::MascaraDecimais(Decimais) : QString();
}

// A layout row's name with its accents read as plain letters, upper-cased.
QString nomeSimplesNfVarPed(const QString& Nome)
{
    // Upper-casing comes first so that the small í and ç are caught as well. Only these two
    // letters are replaced; a name with another accent keeps it and has to be compared in that
    // form.
    QString n = Nome.toUpper();
    n.replace(u'Í', u'I').replace(u'Ç', u'C');
    return n;
}

}  // namespace formularioNfVarPedDetalhe

using namespace formularioNfVarPedDetalhe;

// The data sets are created once under these names and reopened for each invoice, page or item.
// Layout rows name their table in free text and are resolved against this same list, so a table
// missing here makes such a row fail when it is printed.
TFormularioNfVarPed::TFormularioNfVarPed(TSQLConnection* Conexao, const QString& OpcaoMenu)
    : conexao_(Conexao),
      opcaoMenu_(OpcaoMenu),
      pf_(std::make_unique<TPrintFast>()),
      vlrExtenso_(std::make_unique<TVlrExtenso>()),
      conjuntos_(Conexao, {"NFSaidC", "NFSaidI", "Produto", "Cliente", "CondPag", "Cidades", "NFSaidISrv", "PedidoI"})
{
    // Starting values for a dot-matrix form sent as plain text. PImprimeNota later hands the same
    // pf_ to the menu option's set-up, which can put other values in their place.
    pf_->PrinterName = pfEpson9pinos;
    pf_->PrinterPort = u"LPT1"_s;
    pf_->QtLines = 60;
    pf_->PageWidth = 160;
    pf_->PageHeader = false;
    pf_->Windows().PrintForWindows = false;
    vlrExtenso_->setMoedaNoSingular(u"Real"_s);
    vlrExtenso_->setMoedaNoPlural(u"Reais"_s);
    vlrExtenso_->setTipoDoTexto(ttMaiuscula);
}

// Defined in this file because pf_ and vlrExtenso_ are held by unique_ptr, and deleting them needs
// the complete types included above.
TFormularioNfVarPed::~TFormularioNfVarPed() = default;

// ---- output ------------------------------------------------------------------

void TFormularioNfVarPed::imprimir(const QString& Texto, int Coluna, bool FimLinha)
{
    pf_->ImprimeTexto(QString(), Texto, Coluna, FimLinha);
}

// Ends the current line and then leaves blank ones. A zero or negative count prints nothing, and
// PImprimeItens relies on that when the extra lines of its items have used up more than the space
// left.
void TFormularioNfVarPed::saltar(int Linhas)
{
    for (int i = 0; i < Linhas; ++i)
        imprimir(QString(), 0, true);
}

QString TFormularioNfVarPed::formata(const QString& Mascara, double Valor) const
{
    QString s;
    pf_->FormataNumero(Mascara, s, Valor);
    return s;
}

// Hides a value on the pages before the last when the layout row is marked for it, so that totals
// show on the last page alone. The mask's width is Largura, else the row's width without its sign,
// else the text's own length: a row of width -12 gives twelve asterisks. With one page, pagina_
// equals paginas_ and the text passes unchanged.
QString TFormularioNfVarPed::asteriscos(const TLinhaTabulacao& Linha, const QString& Texto, int Largura) const
{
    if (!MarcaSim(Linha.GetAsteriscosSeNaoUltPagina()) || pagina_ >= paginas_)
        return Texto;
    int n = Largura != 0 ? Largura : qAbs(Linha.GetTamanho());
    if (n == 0)
        n = static_cast<int>(Texto.size());
    return QString(n, u'*');
}

// The way out for header and footer fields that obey the asterisk rule. Fields sent straight to
// imprimir show their value on each page, whatever the layout row is marked with.
void TFormularioNfVarPed::PImprimeCampo(const TLinhaTabulacao& Linha, const QString& Texto, int Coluna,
                                        bool FimLinha)
{
    imprimir(asteriscos(Linha, Texto, 0), Coluna, FimLinha);
}

// ---- the run -----------------------------------------------------------------

void TFormularioNfVarPed::PImprimeNota(const QString& CodEmpresa, const QStringList& Notas,
                                       const QStringList& Series, bool Preview, bool Reimpressao)
{
    // Kept as a member because the helpers for pages, customer, items, batches and serials take
    // the company from it and not from a parameter.
    codEmpresa_ = CodEmpresa;
    // The layout is read once, by the first invoice's series, and serves the whole run. Invoices
    // of other series in the same call are printed with it too.
    leiaute_ = TLeiauteTabulacao::LerNotaFiscal(conexao_, CodEmpresa, Series.value(0));
    linhasEntreNF_ = leiaute_.ValorFixo(u"Linhas Entre NF"_s);
    notaUnica_ = leiaute_.LigadoFixo(u"Gera Nota Unica"_s);
    servicos_ = leiaute_.LigadoFixo(u"Serviços"_s);
    // The second layout is loaded only when the invoice layout has the service row switched on.
    // The same flag makes abrirItens keep services out of the normal item lines, so that they are
    // not printed twice.
    if (servicos_)
        leiauteServico_ = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Servico);
    // The width of the first additional line decides where the whole additional text is broken,
    // for all eight "Linha Adicional" rows. Without that row, or with a width of zero or less, the
    // text breaks at 100 characters.
    const TLinhaTabulacao* adicional = leiaute_.Linha(u"Linha Adicional 1"_s);
    const int larguraAdicional = adicional && adicional->GetTamanho() > 0 ? adicional->GetTamanho() : 100;
    // The cities stay open for the whole run. Delivery and billing cities are then found by moving
    // the cursor of this data set, not by a new query for each field.
    TCidadesDao(conexao_).AbreTodas(conjuntos_.Conjunto(u"Cidades"_s));

    pf_->Preview = Preview;
    pf_->PageWidth = 160;
    // The print set-up of the screen's menu option (lines, port, printer
    // model) starts the report. A printer it could not reach was already
    // reported there; nothing is printed then.
    {
        // The set-up works on pf_ through this adapter and has to succeed before anything is
        // printed. The exception leaves before the guard below exists, so on this path the guard
        // does no clean-up.
        TMotorImpressaoPrintFast motor(*pf_);
        if (!FConfiguraImpressaoSimples(motor, opcaoMenu_, conexao_))
            throw Exception(u"Não foi possível iniciar a impressão da nota fiscal."_s);
    }
    // Set once more after the set-up has worked on the same pf_, so that the form starts without a
    // page header whatever was left there.
    pf_->PageHeader = false;
    // Its destructor runs on any way out, including an exception from a wrong layout row or a
    // failed query in the middle of an invoice. The flag concluida is set just before
    // FinalizaImpressao, so from then on the temporary files are left to that call.
    struct TFimImpressao {
        TPrintFast& pf;
        bool concluida = false;
        ~TFimImpressao()
        {
            // A failed run leaves the report unfinished: nothing half-printed
            // is sent on.
            if (!concluida)
                pf.ApagaArquivosTemporarios();
        }
    } fim{*pf_};

    // Instalments are worked out and printed for the first invoice found. The flag falls at the
    // end of a printed invoice, so a number that is skipped because it does not exist does not use
    // it up.
    primeiraNota_ = true;
    for (qsizetype k = 0; k < Notas.size(); ++k) {
        // A series list shorter than the list of invoices gives an empty series here and no
        // out-of-range access.
        const QString serie = Series.value(k);
        TConsultasFormularioNfVarPed(conexao_).AbreNota(conjuntos_.Conjunto(u"NFSaidC"_s), FStrZero(CodEmpresa, 2),
                                                        Notas[k], serie);
        TSQLQuery& nota = conjuntos_.Conjunto(u"NFSaidC"_s);
        // An invoice that is not found is passed over without a message, and the run goes on with
        // the next one.
        if (nota.Eof())
            continue;
        auto campo = [this](const QString& c) { return conjuntos_.Campo(u"NFSaidC"_s, c); };
        // These two come before the calls that follow: the page count receives them, and the
        // customer, the linked orders and the receivables are all looked up by them.
        numNF_ = campo(u"NUMNF"_s);
        serie_ = campo(u"SERIE"_s);
        // Starts from the invoice's own discount and grows by a share for each item printed. It is
        // carried from page to page until imprimirTotalDesconto has shown it.
        descontoCorrente_ = conjuntos_.CampoReal(u"NFSaidC"_s, u"DESCONTOVLR"_s);
        // Cleared for each invoice and not for each page, because the service total may have to
        // add up over the pages of one invoice.
        totalServicosNota_ = 0;
        paginas_ = FQtdPaginasNF(numNF_, serie_);
        abrirCliente(campo(u"CODCLIENTE"_s));
        pedidosNota_ = FPedidosDaNota(campo(u"TIPOPEDIDO"_s), campo(u"CODPEDIDO"_s));
        {
            // An unknown operation leaves the type empty and IPI off: the entry and exit boxes of
            // the form then stay blank, and the discount base is taken without the tax.
            TCdopercDaoImpl dao(conexao_);
            const auto operacao = dao.BuscaPorCodigo(campo(u"CODOPER"_s));
            tpOperacao_ = operacao ? operacao->GetTpoperacao().trimmed() : QString();
            ipiOperacao_ = operacao && MarcaSim(operacao->GetIpi());
        }
        TCondpagDaoImpl(conexao_).AbreCondicao(conjuntos_.Conjunto(u"CondPag"_s), campo(u"CODPRAZO"_s));

        // The observation is printed only when the layout has a printed "Tamanho Obs" row.
        // Otherwise it is cleared here, which also keeps it from taking lines away from the items.
        observacao_ = campo(u"OBSERVACAO"_s).trimmed();
        int linhasObs = 0;
        const TLinhaTabulacao* obs = leiaute_.Linha(u"Tamanho Obs"_s);
        if (observacao_.isEmpty() || !obs || !obs->Impresso()) {
            observacao_.clear();
        } else {
            // The pair "\r\n" stands first in the alternatives so that a Windows line end counts
            // as one break. With the single characters first it would count as two and reserve a
            // line too many.
            static const QRegularExpression quebra(u"\r\n|\r|\n"_s);
            linhasObs = static_cast<int>(observacao_.split(quebra).size());
            colunaObs_ = obs->GetColuna() > 0 ? obs->GetColuna() : 10;
        }
        // The observation shares the item area, so its lines are taken from the items' quota. With
        // 20 lines in the layout and an observation of three lines, 17 are left for items.
        linhasItens_ = leiaute_.ValorFixo(u"Qtd. De Itens"_s) - linhasObs;
        dadosAdic_ = formatoTabulacao::QuebraTexto(campo(u"DADOSADIC"_s), larguraAdicional);

        extenso_ = ValorExtenso(conjuntos_.CampoReal(u"NFSaidC"_s, u"TOTALNF"_s));
        parcelas_.clear();
        // The matrix needs the customer, the document key and the total of this invoice. Later
        // invoices keep an empty list, and their number, due date and amount fields are left out.
        if (primeiraNota_) {
            // A reprint counts the term's due dates from the day the invoice
            // was issued, so it repeats what was printed then.
            const TField* emissao = nota.FindField(u"DT_EMISSAO"_s);
            const QDate base = Reimpressao && emissao && !emissao->IsNull() ? emissao->AsDateTime().date()
                                                                              : relogio::hoje();
            parcelas_ = MatrizDocuRec(FDocumentoReceber(CodEmpresa, numNF_, serie_), campo(u"CODPRAZO"_s),
                                      campo(u"CODEMPRESA"_s), campo(u"TIPOPEDIDO"_s), campo(u"CODPEDIDO"_s),
                                      conjuntos_.CampoReal(u"NFSaidC"_s, u"TOTALNF"_s), campo(u"CODCLIENTE"_s), base);
        }
        // The member itself is the loop counter, because abrirItens, asteriscos and the service
        // block read the current page from it. Extra lines and the last order are cleared before
        // the page is drawn, since both describe one page only.
        for (pagina_ = 1; pagina_ <= paginas_; ++pagina_) {
            linhasExtras_ = 0;
            ultimoPedido_.clear();
            abrirItens(false);
            imprimirForm(pagina_, paginas_);
        }
        // The loop ends with the counter one past the last page, so it is set back to a page that
        // exists.
        pagina_ = paginas_;
        primeiraNota_ = false;
    }
    fim.concluida = true;
    pf_->FinalizaImpressao();
}

// The orders an invoice of several orders links, else its own.
QList<QStringList> TFormularioNfVarPed::FPedidosDaNota(const QString& TipoPedido, const QString& CodPedido) const
{
    // The lookup uses numNF_ and serie_, which must be set already. An invoice with neither links
    // nor an order code gives an empty list, and the serial and exchange searches then run with no
    // orders.
    QList<QStringList> pedidos;
    for (const auto& [tipo, codigo] : TNfepediDao(conexao_).PedidosLigados(codEmpresa_, numNF_, serie_))
        pedidos << QStringList{tipo, codigo};
    if (pedidos.isEmpty() && !CodPedido.trimmed().isEmpty())
        pedidos << QStringList{TipoPedido, CodPedido};
    return pedidos;
}

// The invoice's customer. The walk-in customer prints the data the invoice
// was issued with (its COMPLNF row) in place of the register's name,
// address, city, phone, documents and registration.
void TFormularioNfVarPed::abrirCliente(const QString& CodCliente)
{
    // The register's row is opened first because the walk-in query starts from it and reopens the
    // same data set. The layout rows can go on naming "Cliente" and its columns without knowing
    // which source filled them.
    TClienteDao(conexao_).AbreCliente(conjuntos_.Conjunto(u"Cliente"_s), CodCliente);
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || !MarcaSim(parafat->GetGeranfclienteav()) ||
        parafat->GetClienteav().trimmed() != CodCliente.trimmed())
        return;
    TConsultasFormularioNfVarPed(conexao_).AbreClienteAvulso(conjuntos_.Conjunto(u"Cliente"_s), codEmpresa_, numNF_,
                                                             serie_, CodCliente);
}

int TFormularioNfVarPed::FQtdPaginasNF(const QString& NumNF, const QString& Serie) const
{
    // Without the single-invoice option a form is always one page. With it, the highest page
    // number stored on the items counts, and the minimum of 1 makes sure that an invoice without
    // page numbers is still printed.
    if (!notaUnica_)
        return 1;
    return qMax(1, TNfsaidiDao(conexao_).MaiorPagina(codEmpresa_, NumNF, Serie));
}

// The form's item lines (NFSaidI: without the service products when the
// layout prints them as the service block) or its service items
// (NFSaidISrv), in the layout's print order.
void TFormularioNfVarPed::abrirItens(bool Servicos)
{
    // The sort order is stored in the width field of this row. When the row is missing, -1 is
    // passed, which is neither of the two known orders.
    const TLinhaTabulacao* ordemRow = leiaute_.Linha(u"Ordem de Impressão"_s);
    const int ordem = ordemRow ? ordemRow->GetTamanho() : -1;
    TConsultasFormularioNfVarPed(conexao_).AbreItens(conjuntos_.Conjunto(Servicos ? u"NFSaidISrv"_s : u"NFSaidI"_s),
                                                     ordem, servicos_, Servicos, notaUnica_, pagina_, codEmpresa_,
                                                     numNF_, serie_);
}

// Walks the layout from top to bottom. A run of neighbouring product rows is one block:
// PImprimeItens receives the index by reference and moves it past the whole run, so it must not be
// advanced here too. The page numbers arrive as unnamed parameters because the fields read the
// members.
void TFormularioNfVarPed::imprimirForm(int, int)
{
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    for (int i = 0; i < linhas.size();) {
        if (linhas[i].EhDadoProduto()) {
            PImprimeItens(i);
            continue;
        }
        // Remembered as a fallback position: imprimirTotalDesconto uses the row in progress when
        // the layout has no row of its own for the total discount.
        linhaAtual_ = &linhas[i];
        PImprimeCampoNota(linhas[i]);
        ++i;
    }
    saltar(linhasEntreNF_);
}

// ---- data rows ---------------------------------------------------------------

TSQLQuery& TFormularioNfVarPed::conjuntoDaLinha(const QString& Tabela, const QString& Prefixo) const
{
    TSQLQuery* q = conjuntos_.Procurar(Tabela);
    if (!q)
        throw Exception(Prefixo + Tabela);
    return *q;
}

// The value a data row names: the data set's current row, or the row whose
// CAMPOCHAVE holds the key data set's value; then the width rule and, with
// decimals, the number right-aligned at the width.
QString TFormularioNfVarPed::valorDaLinha(const TLinhaTabulacao& Linha)
{
    // Used for item columns and for header fields, with small differences: the wording of the
    // errors, how an empty number is treated, and the freight type, which is replaced for header
    // fields only.
    const bool item = Linha.EhDadoProduto();
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    TSQLQuery& dados = conjuntoDaLinha(tabela, u"Erro na "_s + (item ? u"Tabulação"_s : u"tabulação"_s) +
                                                   u": Tabela "_s);
    // With a key table, the data set is first moved to the row whose key equals the key table's
    // current value. A key table that is closed or at its end searches for an empty key. The
    // cursor stays where the search left it.
    if (!tabelaChave.isEmpty()) {
        TSQLQuery& chave = conjuntoDaLinha(tabelaChave, item ? u"Erro na tabulação: Tabela Chave "_s
                                                              : u"Erro na tabulação: Tabela chave "_s);
        const QString campoChave = Linha.GetCampoChave().trimmed();
        QString valorChave;
        if (chave.Active() && !chave.Eof())
            valorChave = chave.FieldByName(campoChave).AsString();
        TConjuntosTabulacao::Localizar(dados, campoChave, valorChave);
    }
    QString valor;
    if (dados.Active()) {
        TField& f = dados.FieldByName(Linha.GetCampo().trimmed());
        if (!dados.Eof())
            valor = f.AsString();
    }
    valor = formatoTabulacao::CortaTamanho(valor, Linha.GetTamanho());
    // Header rows read the freight type from the invoice itself, whichever table the row names.
    // This comes after the cut, so the code is not shortened to the row's width.
    if (!item && Linha.GetCampo().trimmed().toUpper() == u"TIPOFRETE"_s)
        valor = conjuntos_.Campo(u"NFSaidC"_s, u"TIPOFRETE"_s).trimmed();
    const QString mascara = mascaraColunaNfVarPed(Linha.GetDecimais());
    // An empty header field with decimals is printed as a zero amount, while an empty item column
    // stays blank. Values without decimals skip this step and are not right-aligned.
    if (!mascara.isEmpty() && (!item || !valor.trimmed().isEmpty())) {
        const QString numero = valor.trimmed().isEmpty() ? u"0"_s : valor.trimmed();
        valor = FAlinhaDireita(Linha.GetTamanho(), formata(mascara, FValorTexto(numero)).trimmed());
    }
    return valor;
}

// An amount as the layouts print it: written out, cut to the width, read
// back and formatted with the column's mask, right-aligned at the width.
QString TFormularioNfVarPed::regraValor(double Valor, const QString& Mascara, int Tamanho, bool CortaAntes) const
{
    // CortaAntes picks the text that is cut: the amount already formatted with the mask, or the
    // plain amount with four decimals and a comma. In the second way 1234.5 at width 10 becomes
    // "1234,5000", which fits whole, is read back as 1234.5 and then receives the column's mask.
    QString t = CortaAntes ? formata(Mascara.isEmpty() ? u"########0.0000"_s : Mascara, Valor).trimmed()
                           : QString::number(Valor, 'f', 4).replace(u'.', u',');
    if (Tamanho >= 1)
        t = formatoTabulacao::CortaTamanho(t, Tamanho);
    // Thousands points have to go before the text is read back as a number. Without a mask the
    // result is rounded to a whole number, so 12.6 is printed as 13.
    t.remove(u'.');
    const double lido = FValorTexto(t.trimmed().isEmpty() ? u"0"_s : t.trimmed());
    const QString formatado = Mascara.isEmpty() ? QString::number(lido, 'f', 0) : formata(Mascara, lido).trimmed();
    return FAlinhaDireita(Tamanho, formatado);
}

// ---- item lines --------------------------------------------------------------

void TFormularioNfVarPed::PImprimeLinhaPendente(int Coluna)
{
    // Places the next piece of a wrapped description in its column while the other columns are
    // printed from left to right. It waits until the printing has reached that column, and
    // novaLinha_ allows one piece per paper line. A call with column 1000 stands for "the end of
    // the line" and brings out a piece that is still due.
    if (pendentes_.isEmpty() || colunaPendente_ < 0 || !novaLinha_ || Coluna < colunaPendente_)
        return;
    imprimir(pendentes_.takeFirst(), colunaPendente_, false);
    novaLinha_ = false;
}

// The pending piece goes first so that text reaches the printer in column order. At the end of a
// line, a piece due further right than the last column is brought out, the line is closed, and
// novaLinha_ opens the next line for another piece.
void TFormularioNfVarPed::PImprimeColunaItem(const QString& Texto, int Coluna, bool FimLinha)
{
    PImprimeLinhaPendente(Coluna);
    imprimir(Texto, Coluna, false);
    if (FimLinha) {
        PImprimeLinhaPendente(1000);
        imprimir(QString(), 0, true);
        novaLinha_ = true;
    }
}

// Writes the running discount without ending the line; the caller's jump or the next row does
// that. A row without a column above zero suppresses the text, though the caller may still clear
// the amount.
void TFormularioNfVarPed::imprimirTotalDesconto()
{
    const TLinhaTabulacao* desconto = leiaute_.Linha(u"Desconto % Total"_s);
    const TLinhaTabulacao* linha = desconto ? desconto : linhaAtual_;
    if (linha && linha->GetColuna() > 0)
        imprimir(u"TOTAL DESCONTO: "_s + formata(kMascaraParcelaNfVarPed, descontoCorrente_), linha->GetColuna(),
                 false);
}

void TFormularioNfVarPed::PImprimeItens(int& Indice)
{
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    // Only the first product row's line jump is used for the block as a whole. The following loop
    // collects the columns and leaves Indice on the first row after them, which is where
    // imprimirForm carries on.
    saltar(linhas[Indice].GetLinha());
    QList<TLinhaTabulacao> colunas;
    for (; Indice < linhas.size() && linhas[Indice].EhDadoProduto(); ++Indice)
        colunas << linhas[Indice];

    TSQLQuery& itens = conjuntos_.Conjunto(u"NFSaidI"_s);
    auto item = [this](const char* c) { return conjuntos_.Campo(u"NFSaidI"_s, QString::fromLatin1(c)); };
    auto itemReal = [this](const char* c) { return conjuntos_.CampoReal(u"NFSaidI"_s, QString::fromLatin1(c)); };
    const double descontoPerc = conjuntos_.CampoReal(u"NFSaidC"_s, u"DESCONTOPERC"_s);
    // Stays true when the loop uses the whole quota of lines without running out of items, which
    // tells a full page from one that ended early.
    bool todas = true;
    for (int n = 1; n <= linhasItens_; ++n) {
        if (itens.Eof()) {
            if (descontoCorrente_ > 0)
                imprimirTotalDesconto();
            // Fills the rest of the item area so that the footer falls on its printed place. With
            // 20 lines, three items and two extra lines, the end is noticed at n = 4, and 20 - 4 -
            // 2 + 1 = 15 line ends follow. The first of them also closes the line of the total
            // discount, if one was printed.
            saltar(linhasItens_ - n - linhasExtras_ + 1);
            // Cleared after printing so that a later page does not show the same discount a second
            // time.
            descontoCorrente_ = 0;
            todas = false;
            break;
        }
        // The product columns, the grade type and the free fields below are read from this data
        // set, so it must follow the current item before any column is printed.
        TProdutoDaoImpl(conexao_).AbreProduto(conjuntos_.Conjunto(u"Produto"_s), item("CODPROD"));
        // The pending pieces belong to one item. They are cleared here so that a column set
        // without the free description does not inherit a position from the item before.
        colunaPendente_ = -1;
        pendentes_.clear();
        novaLinha_ = true;
        for (int c = 0; c < colunas.size(); ++c) {
            const TLinhaTabulacao& col = colunas[c];
            // The last column ends the paper line. PImprimeColunaItem receives this flag, and the
            // text of such a column may be empty and still close the line.
            const bool ultima = c == colunas.size() - 1;
            linhaAtual_ = &col;
            if (col.EhArquivo()) {
                PImprimeColunaItem(valorDaLinha(col), col.GetColuna(), ultima);
                continue;
            }
            const QString nome = col.GetNome();
            const QString mascara = mascaraColunaNfVarPed(col.GetDecimais());
            const QString descricao = conjuntos_.Campo(u"Produto"_s, u"DESCRICAO"_s);
            // The item's discount is per unit, so it comes off the price before multiplying:
            // (10.00 - 1.50) × 4 = 34.00. The unit price column, in contrast, shows the price
            // before discount.
            if (nome == u"Valor Total"_s)
                PImprimeColunaItem(regraValor((itemReal("PRECOUNIT") - itemReal("DESCONTOVLR")) * itemReal("QUANTIDADE"),
                                              mascara, col.GetTamanho(), false),
                                   col.GetColuna(), ultima);
            if (nome == u"Valor Unitario"_s)
                PImprimeColunaItem(regraValor(itemReal("PRECOUNIT"), mascara, col.GetTamanho(), false), col.GetColuna(),
                                   ultima);
            if (nome == u"Descrição Avulsa 1"_s)
                PImprimeColunaItem(formatoTabulacao::CortaTamanho(descricao, col.GetTamanho()), col.GetColuna(), ultima);
            if (nome == u"Descrição Avulsa 2"_s)
                PImprimeColunaItem(QString(), col.GetColuna(), true);
            // Trailing blanks are removed so that they cannot wrap into an empty line. The first
            // piece is printed at once in this column; the others wait in pendentes_ for the lines
            // that follow or for the loop after the columns.
            if (nome.toUpper() == u"DESCRICAO AVULSA"_s) {
                QString d = descricao;
                while (d.endsWith(u' '))
                    d.chop(1);
                pendentes_ = formatoTabulacao::QuebraTexto(d, col.GetTamanho());
                colunaPendente_ = col.GetColuna();
                PImprimeLinhaPendente(col.GetColuna());
            }
            if (nome.toUpper() == u"DESCRICAO ALTERADA"_s)
                imprimir(FDescricaoAlteradaNF(u"DESCRICAONOVA"_s, descricao), col.GetColuna(), false);
            if (nome.toUpper() == u"REFERENCIA ALTERADA"_s)
                imprimir(FDescricaoAlteradaNF(u"REFERENCIANOVA"_s, conjuntos_.Campo(u"Produto"_s, u"REFERENCIA"_s)),
                         col.GetColuna(), false);
            if (nome.toUpper() == u"GRADE"_s) {
                saltar(col.GetLinha());
                imprimir(FDescricaoGrade(), col.GetColuna(), false);
            }
            if (nome.toUpper() == u"ANVISA"_s) {
                QString texto;
                // The jump to a line of its own is made only when there is text, so products
                // without this data take no extra line. The column is printed even when empty,
                // because it may be the one that ends the line.
                if (const QStringList anvisa = FDadosAnvisa(); !anvisa.isEmpty()) {
                    texto = anvisa.join(u" - "_s);
                    if (col.GetTamanho() > 0)
                        texto = texto.left(col.GetTamanho());
                    saltarItem(col.GetLinha());
                }
                PImprimeColunaItem(texto, col.GetColuna(), ultima);
            }
            if (nome == u"Lote Simples"_s || nome == u"Lote Simples/Quant."_s) {
                QString texto = textoLotes(nome == u"Lote Simples/Quant."_s);
                if (!texto.isEmpty())
                    saltarItem(col.GetLinha());
                PImprimeColunaItem(texto, col.GetColuna(), ultima);
            }
            if (nome == u"Número de Séries"_s) {
                const QString series = FSeriesDoProduto();
                PImprimeColunaItem(series.isEmpty() ? QString() : u"No.Serie(s): "_s + series, col.GetColuna(), true);
                if (!series.isEmpty())
                    ++linhasExtras_;
            }
            if (nome.toUpper() == u"PERMUTA"_s) {
                if (const QString permutas = FPermutasDoProduto(); !permutas.isEmpty()) {
                    PImprimeColunaItem(permutas, col.GetColuna(), true);
                    ++linhasExtras_;
                }
            }
            if (nome == u"Número de Lote"_s) {
                // Each batch takes a whole line and is counted against the form. The offset of 8
                // is the length of "Lotes.: ", so the second and later batches line up under the
                // first.
                const QStringList lotes = linhasLotes();
                for (int l = 0; l < lotes.size(); ++l) {
                    ++linhasExtras_;
                    if (l == 0)
                        imprimir(u"Lotes.: "_s, col.GetColuna(), false);
                    imprimir(lotes[l], col.GetColuna() + 8, true);
                }
            }
            if (nome == u"Código Especial"_s)
                imprimir(item("CODPROD").trimmed().leftJustified(qMax(0, col.GetTamanho()), u' '), col.GetColuna(),
                         false);
        }
        // Prints the description pieces that found no line among the columns, each on its own
        // line. If the current line already has its piece, the first pass only closes it and the
        // next one prints. A description of three pieces, on an item whose columns fill one closed
        // line, adds two extra lines.
        if (colunaPendente_ >= 0) {
            while (!pendentes_.isEmpty()) {
                PImprimeLinhaPendente(1000);
                imprimir(QString(), 0, true);
                ++linhasExtras_;
                novaLinha_ = true;
            }
        }
        // The discount share is taken on the net value of the item, with IPI on top when the
        // operation charges it: (10.00 - 0) × 5 at a 10% rate gives a base of 55.00 instead of
        // 50.00.
        const double base = (itemReal("PRECOUNIT") - itemReal("DESCONTOVLR")) * itemReal("QUANTIDADE") *
                            (ipiOperacao_ ? 1 + itemReal("ALIQIPI") / 100 : 1);
        descontoCorrente_ += TFuncoes::CalcularPercentual(base, descontoPerc);
        // The footer's order totals are looked up with this order, so those rows have to stand
        // after the item block in the layout. It is read before Next, which moves to another item.
        ultimoPedido_ = {item("TIPOPEDIDO"), item("CODPEDIDO")};
        itens.Next();
    }
    if (todas && !itens.Eof() && item("CODEMPRESA") == codEmpresa_ && item("CODPEDIDO") == numNF_) {
        // When the invoice runs over several pages, the total discount waits for the last one.
        if (descontoCorrente_ > 0 && (!notaUnica_ || pagina_ == paginas_))
            imprimirTotalDesconto();
    } else if (!observacao_.isEmpty()) {
        // Goes into the lines that were taken off the items' quota in PImprimeNota.
        imprimir(observacao_, colunaObs_, true);
    }
}

// Line ends inside an item's line, each one counted against the form.
void TFormularioNfVarPed::saltarItem(int Linhas)
{
    for (int i = 0; i < Linhas; ++i) {
        imprimir(QString(), 0, true);
        ++linhasExtras_;
    }
}

// The description or reference the clerk gave the item's product for this
// invoice; Cadastro when none was given.
QString TFormularioNfVarPed::FDescricaoAlteradaNF(const QString& Coluna, const QString& Cadastro) const
{
    const auto lida =
        TPrdncadnfDao(conexao_).Alteracao(codEmpresa_, numNF_, serie_, conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s));
    // Coluna only chooses between the two texts of the pair: DESCRICAONOVA takes the first, and
    // any other name takes the second, the reference.
    const QString alterada = !lida ? QString() : Coluna == u"DESCRICAONOVA"_s ? lida->first : lida->second;
    return alterada.isEmpty() ? Cadastro : alterada;
}

// The item's grade as the form names it: "GRADE PADRAO" for a product
// without grades, the grade's description for a one- or two-dimension
// grade, the two divisions' descriptions for a subdivided one.
QString TFormularioNfVarPed::FDescricaoGrade() const
{
    const int tipo = static_cast<int>(conjuntos_.CampoReal(u"Produto"_s, u"GRADE"_s));
    if (tipo == 0)
        return u"GRADE PADRAO"_s;
    const QString codProd = conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s);
    const QString codGrade = conjuntos_.Campo(u"NFSaidI"_s, u"CODGRADE"_s);
    // A grade that is not registered for the product prints nothing, so the description is looked
    // up only for a valid pair.
    if (grades::TProdgradeDaoImpl(conexao_).ContaGrade(codProd, codGrade) == 0)
        return {};
    if (tipo == 1 || tipo == 2)
        return grades::TGradeDaoImpl(conexao_).DescricaoGrade(codGrade);
    if (tipo == 3) {
        grades::TSubgradeDaoImpl subgrades(conexao_);
        // A subdivided grade code holds two divisions of two characters each: "0512" looks up "05"
        // in the first division and "12" in the second.
        const QString primeira = subgrades.DescricaoSubgrade(1, codGrade.left(2));
        return primeira + u' ' + subgrades.DescricaoSubgrade(2, codGrade.mid(2, 2));
    }
    return {};
}

// The product's four free fields when the layout prints "ANVISA" and any of
// them is filled; empty otherwise.
QStringList TFormularioNfVarPed::FDadosAnvisa() const
{
    // It is all four fields or none. When at least one is filled the empty ones stay in the list,
    // so the caller's join keeps their separators and each field keeps its position.
    QStringList campos;
    bool algum = false;
    for (int k = 1; k <= 4; ++k) {
        campos << conjuntos_.Campo(u"Produto"_s, u"CAMPOLIVRE%1"_s.arg(k));
        algum = algum || !campos.constLast().isEmpty();
    }
    return algum ? campos : QStringList();
}

// The serial numbers of the item's product in the invoice's orders, when
// the installation controls serials, joined by " / ".
QString TFormularioNfVarPed::FSeriesDoProduto() const
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || !MarcaSim(parafat->GetControleserie()))
        return {};
    QStringList series;
    for (const QString& serie :
         TContserDaoImpl(conexao_).SeriesDosPedidos(codEmpresa_, pedidosNota_, conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s)))
        series << serie.trimmed();
    return series.join(u" / "_s);
}

// The used products taken in exchange for the item's product in the
// invoice's orders: each one's description, serial number and value.
QString TFormularioNfVarPed::FPermutasDoProduto() const
{
    QString texto;
    for (const TConsultasFormularioNfVarPed::TPermuta& p : TConsultasFormularioNfVarPed(conexao_).PermutasDosPedidos(
             codEmpresa_, pedidosNota_, conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s)))
        texto += p.Descricao.left(40).trimmed() + u"(Série: "_s + p.NumSerie.trimmed() + u" - Valor: "_s +
                 formata(kMascaraParcelaNfVarPed, p.ValorUsado).trimmed() + u") / "_s;
    // Removes the final " / ", which is three characters long. On an empty text this does nothing,
    // so a product without exchanges gives an empty string and its row is skipped.
    texto.chop(3);
    return texto;
}

// The batches the item's order wrote off for the product, as lines.
QStringList TFormularioNfVarPed::linhasLotes(bool Quantidades)
{
    // Two working queries lent to FTextoLotes for this one call. The operation type goes along
    // with the order and the product, so tpOperacao_ must belong to the current invoice.
    TSQLQuery lotes(conexao_), baixas(conexao_);
    QStringList linhas = FTextoLotes(conjuntos_.Campo(u"NFSaidC"_s, u"CODPEDIDO"_s),
                                     conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s), tpOperacao_, true, lotes, baixas, 2,
                                     !Quantidades);
    // Empty lines are dropped because the callers count the entries: each one would cost a line of
    // the form or be taken for a batch.
    linhas.removeAll(QString());
    return linhas;
}

// The batches in one line, the kit components' batches after them when the
// installation sells kits, cut at 136 characters.
QString TFormularioNfVarPed::textoLotes(bool Quantidades)
{
    const QStringList linhas = linhasLotes(Quantidades);
    if (linhas.isEmpty())
        return {};
    // Only the first batch line is used here, unlike the "Número de Lote" column, which prints
    // them all. Without one the function has already returned, so kit batches are never printed
    // alone.
    QString texto = linhas.constFirst();
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (parafat && MarcaSim(parafat->GetUsakit())) {
        for (const QString& lote :
             TBaixanfDao(conexao_).LotesDoKit(codEmpresa_, conjuntos_.Campo(u"NFSaidC"_s, u"TIPOPEDIDO"_s), numNF_,
                                              conjuntos_.Campo(u"NFSaidI"_s, u"CODPROD"_s)))
            if (!lote.trimmed().isEmpty())
                texto += u" / "_s + lote;
    }
    return texto.left(136);
}

// ---- header and footer fields ------------------------------------------------

double TFormularioNfVarPed::valorProdutos(bool ComDesconto) const
{
    // Works back from the invoice total to the goods by taking off what was added to it. A total
    // of 1150 with 100 of IPI, 20 of insurance, 10 of other expenses and 20 of freight of type 2
    // gives 1000.
    auto nota = [this](const QString& c) { return conjuntos_.CampoReal(u"NFSaidC"_s, c); };
    double valor = nota(u"TOTALNF"_s) - nota(u"TOTALIPI"_s) - nota(u"SEGURO"_s) - nota(u"OUTRASDESPESAS"_s);
    const QString tipoFrete = conjuntos_.Campo(u"NFSaidC"_s, u"TIPOFRETE"_s).trimmed();
    auto* params = TParametrosBO::getInstancia(conexao_);
    const auto paranf = params->RetornaParanf();
    // Freight types 2 and 5 are always taken off. Types 1 and 4 are taken off only when the
    // installation adds such freight to the invoice total, as otherwise the total does not contain
    // it.
    const bool somaCif = paranf && MarcaSim(paranf->GetSomarfreteciftotalnf());
    if (tipoFrete == u"2"_s || tipoFrete == u"5"_s || (somaCif && (tipoFrete == u"1"_s || tipoFrete == u"4"_s)))
        valor -= nota(u"FRETE"_s);
    const auto paracad = params->RetornaParacad();
    // Taken off only under the parameter for tax substitution on sales. ComDesconto afterwards
    // adds the invoice's discount back, for the value before discount.
    if (paracad && MarcaSim(paracad->GetSubstribsaida()) && nota(u"TOTALICMSSUBSTRIB"_s) > 0)
        valor -= nota(u"TOTALICMSSUBSTRIB"_s);
    if (ComDesconto)
        valor += nota(u"DESCONTOVLR"_s);
    return valor;
}

void TFormularioNfVarPed::PImprimeCampoNota(const TLinhaTabulacao& Linha)
{
    const int coluna = Linha.GetColuna();
    const int tamanho = Linha.GetTamanho();
    if (Linha.EhArquivo()) {
        // The value is read before the paper moves, so a wrong table in the layout raises its
        // error before this row's lines are skipped.
        const QString valor = valorDaLinha(Linha);
        saltar(Linha.GetLinha());
        PImprimeCampo(Linha, valor, coluna);
        return;
    }
    const QString nome = Linha.GetNome();
    // Handled before the common jump because the service block makes its own. The row's width
    // holds the number of lines reserved for the block, not a text width.
    if (nome == u"Serviços"_s) {
        PImprimeServicos(Linha.GetLinha(), coluna, tamanho);
        return;
    }
    saltar(Linha.GetLinha());
    if (Linha.EhCampoLivre()) {
        PImprimeCampo(Linha, Linha.GetRotulo().trimmed(), coluna);
        return;
    }
    // From here each test stands alone and not in an else chain, so a name that matches none of
    // them prints nothing, but its line jump has already been made. Some tests compare the exact
    // name with its accents and others the simplified one.
    const QString simples = nomeSimplesNfVarPed(nome);
    auto nota = [this](const QString& c) { return conjuntos_.Campo(u"NFSaidC"_s, c); };
    const QString codPrazo = nota(u"CODPRAZO"_s).trimmed();
    TSQLQuery& condPag = conjuntos_.Conjunto(u"CondPag"_s);
    // True only when the invoice has a term and that term was found. The fields below tell "no
    // term" from "term not found" by combining it with codPrazo.
    const bool prazoAchado = !codPrazo.isEmpty() && condPag.Active() && !condPag.Eof();
    const QString& tpOperacao = tpOperacao_;
    // The test for an empty type is needed because every string contains the empty string: without
    // it an unknown operation would tick each box.
    auto marca = [&tpOperacao](const QString& Tipos) {
        return !tpOperacao.isEmpty() && Tipos.contains(tpOperacao) ? u"X"_s : u" "_s;
    };
    // Reads the number after a prefix: "Vencimento 3" gives 3. Anything that is not a number gives
    // 0, so "Valor dos Produtos" and "Valor Total" are not mistaken for the instalment fields that
    // also start with "Valor ".
    auto numeroDe = [&nome](const QString& Prefixo) -> int {
        if (!nome.startsWith(Prefixo))
            return 0;
        bool ok = false;
        const int k = nome.mid(Prefixo.size()).trimmed().toInt(&ok);
        return ok ? k : 0;
    };

    if (simples == u"SEQUENCIA DA NOTA"_s)
        imprimir(u"%1/%2"_s.arg(pagina_).arg(paginas_), coluna, false);
    if (nome == u"Numero Nota Fiscal"_s || nome == u"Numero Nota Fiscal 2"_s)
        imprimir(nota(u"NUMNF"_s), coluna, false);
    if (simples == u"X DA SAIDA"_s)
        imprimir(marca(u"1234BC"_s), coluna, false);
    if (simples == u"X DA ENTRADA"_s)
        imprimir(marca(u"A"_s), coluna, false);
    if (simples == u"X DE SERVICO"_s)
        imprimir(marca(u"1234BC"_s), coluna, false);
    // Compares the first 18 characters, the length of the phrase, so numbered repeats of the row
    // match too. A term that was not found is shown as question marks. Without a term the row's
    // label is printed, or PARCELADO when the label is blank.
    if (simples.left(18) == u"PRAZO DE PAGAMENTO"_s) {
        QString t;
        if (!codPrazo.isEmpty())
            t = prazoAchado ? conjuntos_.Campo(u"CondPag"_s, u"DESCRICAO"_s) : u"?????????????"_s;
        else
            t = Linha.GetRotulo().trimmed().isEmpty() ? u"PARCELADO"_s : Linha.GetRotulo().trimmed();
        PImprimeCampo(Linha, t, coluna);
    }
    if (nome == u"Data do Movimento"_s)
        imprimir(ValoresLogin().DataMovimento, coluna, false);
    if (simples == u"CIDADE DE ENTREGA"_s || simples == u"CIDADE COBRANCA"_s) {
        const QString codigo = conjuntos_.Campo(
            u"Cliente"_s, simples == u"CIDADE DE ENTREGA"_s ? u"CODCIDADEENT"_s : u"CODCIDADECOB"_s);
        TSQLQuery& cidades = conjuntos_.Conjunto(u"Cidades"_s);
        const bool achou = TConjuntosTabulacao::Localizar(cidades, u"CODCIDADE"_s, codigo);
        imprimir(achou ? conjuntos_.Campo(u"Cidades"_s, u"CIDADE"_s) : u"???????"_s, coluna, false);
    }
    // The length of 9 accepts exactly one digit after "Extenso ". The rest of the width is filled
    // with asterisks: 30 characters in a width of 40 get ten of them. A line the amount did not
    // need becomes all asterisks.
    if (const int k = numeroDe(u"Extenso "_s); k >= 1 && k <= 3 && nome.size() == 9) {
        QString t = extenso_.value(k - 1);
        if (t.size() < tamanho)
            t += QString(tamanho - t.size(), u'*');
        PImprimeCampo(Linha, t, coluna);
    }
    const int parcelas = static_cast<int>(parcelas_.size());
    if (const int k = numeroDe(u"Numero Duplicata "_s); k >= 1 && k <= 10 && primeiraNota_ && parcelas >= k) {
        const QString t = parcelas_[k - 1].Documento;
        // This position goes out without the asterisk rule, as do due dates 2 and 3 below; the
        // other positions obey it.
        if (k == 5)
            imprimir(t, coluna, false);
        else
            PImprimeCampo(Linha, t, coluna);
    }
    if (const int k = numeroDe(u"Vencimento "_s); k >= 1 && k <= 10 && primeiraNota_) {
        // The first due date can be replaced by the term's own wording for it, so it also needs
        // the term to have been found. An instalment alone is not enough here.
        if (k == 1 && parcelas >= 1 && prazoAchado) {
            const QString desc = conjuntos_.Campo(u"CondPag"_s, u"DESCPRIVENC"_s);
            PImprimeCampo(Linha, desc.isEmpty() ? parcelas_[0].Vencimento : desc, coluna);
        } else if (k >= 2 && parcelas >= k) {
            if (k <= 3)
                imprimir(parcelas_[k - 1].Vencimento, coluna, false);
            else
                PImprimeCampo(Linha, parcelas_[k - 1].Vencimento, coluna);
        }
    }
    if (const int k = numeroDe(u"Valor "_s); k >= 1 && k <= 10 && primeiraNota_ && parcelas >= k)
        PImprimeCampo(Linha, FAlinhaDireita(tamanho, parcelas_[k - 1].Valor), coluna);
    if (nome == u"Valor dos Produtos"_s || nome == u"Valor Produtos+Desc"_s)
        PImprimeCampo(Linha,
                      regraValor(valorProdutos(nome == u"Valor Produtos+Desc"_s),
                                 formatoTabulacao::MascaraDecimais(Linha.GetDecimais()), tamanho, true),
                      coluna);
    // The eighth line is the last of the block and ends the paper line itself. Rows beyond the end
    // of the text print empty.
    if (const int k = numeroDe(u"Linha Adicional "_s); k >= 1 && k <= 8)
        PImprimeCampo(Linha, dadosAdic_.value(k - 1), coluna, k == 8);
    if (simples == u"CGC/CPF FORMATADO"_s) {
        // The person type chooses between the two document masks. Only the exact value "F" takes
        // the individual's format; an empty field is printed as a company.
        const bool fisica = conjuntos_.Campo(u"Cliente"_s, u"PESSOA_FJ"_s).trimmed() == u"F"_s;
        PImprimeCampo(Linha,
                      TDmImprimeNF::AplicaMascara(conjuntos_.Campo(u"Cliente"_s, u"CGCCPF"_s),
                                                  fisica ? u"999.999.999-99;1;_"_s : u"99.999.999/9999-99;1;_"_s),
                      coluna);
    }
    if (simples == u"TOTAL DESC SERVICO"_s || simples == u"TOTAL VLR SERVICO"_s || simples == u"TOTAL DESC VENDA"_s ||
        simples == u"TOTAL VLR VENDA"_s)
        PImprimeCampo(Linha,
                      regraValor(totalDoPedido(simples, Linha.GetDecimais()),
                                 formatoTabulacao::MascaraDecimais(Linha.GetDecimais()), tamanho, true),
                      coluna);
    if (simples == u"PRAZO TRATANDO VAZIO"_s) {
        // Unlike "PRAZO DE PAGAMENTO", a missing or unknown term leaves this field blank, with no
        // substitute text.
        QString t = prazoAchado ? conjuntos_.Campo(u"CondPag"_s, u"DESCRICAO"_s) : QString();
        if (tamanho > 0)
            t = t.left(tamanho);
        PImprimeCampo(Linha, t, coluna);
    }
}

// The totals of the order of the form's last item line (of the invoice for
// "TOTAL VLR VENDA"), services or sales apart.
double TFormularioNfVarPed::totalDoPedido(const QString& Nome, int Decimais) const
{
    // The field's name chooses the query. "SERVICO" in it selects services, and a start of "TOTAL
    // DESC" asks for quantity times unit discount instead of unit price. These use the order left
    // by the item loop; if no item was printed on the page, the order's type and code are empty.
    TConsultasFormularioNfVarPed consultas(conexao_);
    if (Nome == u"TOTAL VLR VENDA"_s)
        return FArredonda(Decimais, consultas.TotalVendaNota(codEmpresa_, numNF_, serie_));
    const bool servico = Nome.contains(u"SERVICO"_s);
    return consultas.TotalPedido(servico, Nome.startsWith(u"TOTAL DESC"_s), codEmpresa_, ultimoPedido_.value(0),
                                 ultimoPedido_.value(1));
}

// ---- the service block --------------------------------------------------------

// The block is laid out on its reserved lines first: every value is written
// at its line and character position, then the lines are printed at the
// row's column.
void TFormularioNfVarPed::PImprimeServicos(int LinhasAntes, int Coluna, int Reservadas)
{
    // Works as a character grid with one string per reserved line. A negative reservation gives no
    // lines at all, and the first value written then raises the error of escreveServico.
    QStringList reservadas(qMax(0, Reservadas), QString());
    saltar(LinhasAntes);
    const TLinhaTabulacao* inicial = leiauteServico_.Linha(u"LinhaInicialItens"_s);
    if (!inicial)
        throw Exception(u"Não localizou o campo \"LinhaInicialItens\" do tabulador de Serviços de NF.\r"
                        "Não será possível gerar esta Nota Fiscal."_s);
    // The first item line of the block is stored in the width of this layout row and counts from
    // zero within the reserved lines.
    int linhaItem = inicial->GetTamanho();

    // Opens the services in a data set of their own, so the cursor of the goods in NFSaidI is not
    // touched.
    abrirItens(true);

    const TLinhaTabulacao* total = leiauteServico_.Linha(u"Total Servicos"_s);
    const bool acumula = total && MarcaSim(total->GetAsteriscosSeNaoUltPagina());
    // The item, page, gross, discount and ISS amounts start again on each page. Only
    // totalServicosNota_ can live longer than the page.
    servico_ = {};
    TSQLQuery& itens = conjuntos_.Conjunto(u"NFSaidISrv"_s);
    auto item = [this](const char* c) { return conjuntos_.CampoReal(u"NFSaidISrv"_s, QString::fromLatin1(c)); };
    for (itens.First(); !itens.Eof(); itens.Next()) {
        auto doServico = [this](const char* c) { return conjuntos_.Campo(u"NFSaidISrv"_s, QString::fromLatin1(c)); };
        TProdutoDaoImpl(conexao_).AbreProduto(conjuntos_.Conjunto(u"Produto"_s), doServico("CODPROD"));
        // The service's order line, for the layout's rows that name it.
        TPedidoiDaoImpl(conexao_).AbreItemCliente(conjuntos_.Conjunto(u"PedidoI"_s), codEmpresa_, doServico("CODGRADE"),
                                                  doServico("CODPROD"), conjuntos_.Campo(u"NFSaidC"_s, u"CODCLIENTE"_s),
                                                  doServico("CODPEDIDO"), doServico("TIPOPEDIDO"));
        // Rounded before it is added, so that the page total equals the sum of the item values
        // that are printed. The ISS is worked out on this rounded value: 5% of 200.00 adds 10.00.
        servico_.Item = FArredonda(2, item("TOTALRATEADO"));
        servico_.Pagina += servico_.Item;
        servico_.Bruto += item("PRECOUNIT") * item("QUANTIDADE");
        servico_.Desconto += item("DESCRATEADO");
        servico_.Iss += item("ALIQISS") * servico_.Item / 100;
        // The total runs over the pages only when its row is masked until the last page and the
        // invoice has several pages. With services of 300 and 200 on two pages, the last one then
        // shows 500; otherwise each page shows its own sum.
        if (acumula && notaUnica_)
            totalServicosNota_ += servico_.Item;
        else
            totalServicosNota_ = servico_.Pagina;
        for (const TLinhaTabulacao& linha : leiauteServico_.ItensServico())
            campoServico(linha, linhaItem, reservadas);
        ++linhaItem;
    }
    // Printed after the loop, when the sums are complete. Their lines count from the top of the
    // block, hence the base of 0, and not from the last item.
    for (const TLinhaTabulacao& linha : leiauteServico_.TotaisServico())
        campoServico(linha, 0, reservadas);
    // All reserved lines are printed, also the empty ones, so the block has the same height
    // however many services there are.
    for (const QString& linha : reservadas)
        imprimir(linha, Coluna, true);
}

void TFormularioNfVarPed::escreveServico(const TLinhaTabulacao& Linha, QStringList& Reservadas, int Numero,
                                         const QString& Texto) const
{
    // A line outside the reservation stops the printing. It would otherwise push the rest of the
    // form off its printed places.
    if (Numero < 0 || Numero >= Reservadas.size())
        throw Exception(u"Foi ultrapassado o número de linhas reservadas ao serviço.\rTentou-se imprimir o texto "
                        "\"%1\" na linha %2.\rVerifique a sua tabulação."_s.arg(Texto)
                            .arg(Numero));
    const int coluna = qMax(0, Linha.GetColuna());
    // Unlike the invoice layout, an empty mark counts as yes here.
    const bool ocultar = Linha.GetAsteriscosSeNaoUltPagina().trimmed() != u"N"_s && pagina_ < paginas_;
    const QString texto = ocultar ? QString(Texto.size(), u'*') : Texto;
    QString& destino = Reservadas[Numero];
    // The line is padded up to the end of the new text before its characters are replaced. "AB" at
    // column 5 of an empty line first makes it 7 characters long and then fills positions 5 and 6.
    // Text that overlaps an earlier value overwrites it, so the order of the layout rows matters.
    if (destino.size() < coluna + texto.size())
        destino = destino.leftJustified(coluna + texto.size(), u' ');
    destino.replace(coluna, texto.size(), texto);
}

QString TFormularioNfVarPed::numeroServico(const TLinhaTabulacao& Linha, double Valor) const
{
    // The mask gets one zero for each decimal: 2 decimals give "#,##0.00". A negative count is
    // treated as none.
    QString mascara = u"#,##0."_s + QString(qMax(0, Linha.GetDecimais()), u'0');
    // A number is always right-aligned, whichever sign its width has.
    return formatoTabulacao::AjustaTamanho(formata(mascara, Valor).trimmed(), -qAbs(Linha.GetTamanho()));
}

// Base moves an item's rows to its own line, while totals pass 0. Rows of type "M" take values
// computed here; the others read a field of a data set. Configuration mistakes raise an error that
// names the table or field, so the layout can be corrected.
void TFormularioNfVarPed::campoServico(const TLinhaTabulacao& Linha, int Base, QStringList& Reservadas)
{
    const int numero = Base + Linha.GetLinha();
    const QString nome = Linha.GetNome().toUpper();
    if (Linha.GetTipo().trimmed() != u"M"_s) {
        // A layout row that names the item table means the service items here. Without this change
        // it would read the goods' data set, whose cursor stands wherever the item block left it.
        auto chamada = [](QString t) {
            t = t.trimmed().toUpper();
            return t == u"NFSAIDI"_s ? u"NFSAIDISRV"_s : t;
        };
        const QString tabela = chamada(Linha.GetTabela());
        const QString tabelaChave = chamada(Linha.GetTabelaChave());
        TSQLQuery* dados = conjuntos_.Procurar(tabela);
        if (!dados)
            throw Exception(u"Não foi possível localizar a tabela \"%1\".\rVerifique a tabulação de serviços."_s.arg(
                Linha.GetTabela()));
        if (!tabelaChave.isEmpty()) {
            TSQLQuery* chave = conjuntos_.Procurar(tabelaChave);
            if (!chave)
                throw Exception(u"Não foi possível localizar a tabela-chave \"%1\".\rVerifique a tabulação de "
                                "serviços."_s.arg(Linha.GetTabelaChave()));
            const QString campoChave = Linha.GetCampoChave().trimmed();
            if (!chave->FindField(campoChave))
                throw Exception(u"Não foi possível localizar o campo \"%1\" da tabela-chave \"%2\".\rVerifique a "
                                "tabulação de serviços."_s.arg(campoChave, Linha.GetTabelaChave()));
            // When the key has no matching row the field is left out without an error, which is
            // normal for optional data. Missing tables and columns do raise one.
            if (!TConjuntosTabulacao::Localizar(*dados, campoChave, conjuntos_.Campo(tabelaChave, campoChave)))
                return;
        }
        const TField* campo = dados->FindField(Linha.GetCampo().trimmed());
        if (!campo)
            throw Exception(u"Não foi possível localizar o campo \"%1\" da tabela \"%2\".\rVerifique a tabulação "
                            "de serviços."_s.arg(Linha.GetCampo(), Linha.GetTabela()));
        try {
            const QString valor = dados->Eof() ? QString() : campo->AsString();
            QString texto;
            if (Linha.GetDecimais() == 0) {
                texto = formatoTabulacao::AjustaTamanho(valor, Linha.GetTamanho());
            } else {
                bool ok = false;
                const double v = valor.trimmed().isEmpty() ? 0 : valor.trimmed().toDouble(&ok);
                if (!ok && !valor.trimmed().isEmpty())
                    throw Exception(u"\"%1\" não é um valor numérico válido.\rSe o campo não for numérico, o número "
                                    "de decimais na tabulação deverá ser zero."_s.arg(valor));
                texto = numeroServico(Linha, v);
            }
            escreveServico(Linha, Reservadas, numero, texto);
        } catch (const EMovanta& e) {
            // Adds the field and the table to an error raised while writing, because the inner
            // message does not say which layout row caused it.
            throw Exception(u"Erro ao imprimir o campo %1 da tabela %2:\r%3"_s.arg(Linha.GetCampo(), Linha.GetTabela(),
                                                                                   e.Message()));
        }
        return;
    }
    // One chain with an error at its end: an unknown name stops the printing here, while the
    // invoice layout ignores it. "TOTAL ITEM" used among the totals shows the last service, as
    // servico_.Item keeps its value after the loop.
    if (nome.left(10) == u"CAMPOLIVRE"_s)
        escreveServico(Linha, Reservadas, numero, formatoTabulacao::AjustaTamanho(Linha.GetRotulo(), Linha.GetTamanho()));
    else if (nome == u"TOTAL ISS"_s)
        escreveServico(Linha, Reservadas, numero, numeroServico(Linha, servico_.Iss));
    else if (nome == u"TOTAL ITEM"_s)
        escreveServico(Linha, Reservadas, numero, numeroServico(Linha, servico_.Item));
    else if (nome == u"TOTAL SERVICOS BRUTO"_s)
        escreveServico(Linha, Reservadas, numero, numeroServico(Linha, servico_.Bruto));
    else if (nome == u"TOTAL DESC SERVICO"_s)
        escreveServico(Linha, Reservadas, numero, Linha.GetRotulo() + numeroServico(Linha, servico_.Desconto));
    else if (nome == u"TOTAL SERVICOS"_s)
        escreveServico(Linha, Reservadas, numero, numeroServico(Linha, totalServicosNota_));
    else if (nome == u"DESCRICAO AVULSA"_s) {
        QString d = descricaoServicoAvulso();
        while (d.endsWith(u' '))
            d.chop(1);
        // Each piece goes one line further down from the item's own line, broken at 40 characters
        // when the row has no width. The pieces must fit into the reserved lines like any other
        // value.
        const QStringList linhas = formatoTabulacao::QuebraTexto(d, Linha.GetTamanho() != 0 ? Linha.GetTamanho() : 40);
        for (int i = 0; i < linhas.size(); ++i)
            escreveServico(Linha, Reservadas, numero + i, linhas[i]);
    } else
        throw Exception(u"O campo de memória \"%1\" não existe.\rFavor, verificar a tabulação de serviços."_s.arg(
            Linha.GetNome()));
}

// A service item's description: the walk-in product's own text of its order
// (its free description, else its three lines), else the register's.
QString TFormularioNfVarPed::descricaoServicoAvulso() const
{
    const auto lido = TPrdncadDao(conexao_).TextoDoPedido51(codEmpresa_, conjuntos_.Campo(u"NFSaidISrv"_s, u"CODPEDIDO"_s),
                                                            conjuntos_.Campo(u"NFSaidISrv"_s, u"CODPROD"_s));
    if (!lido)
        return conjuntos_.Campo(u"Produto"_s, u"DESCRICAO"_s);
    // A free description that is not null wins even when it is empty. Only a null one leads to the
    // three lines, where blank lines are removed from the end but kept in the middle, so that the
    // spacing of the text survives.
    if (!lido->DescLivreNula)
        return lido->DescLivre;
    QStringList linhas = lido->Linhas;
    while (!linhas.isEmpty() && linhas.constLast().trimmed().isEmpty())
        linhas.removeLast();
    return linhas.join(u'\n');
}

// ---- amount in words and receivables -----------------------------------------

QStringList TFormularioNfVarPed::ValorExtenso(double Valor) const
{
    // The converter is shared by the whole run, so the amount is set before its text is read. All
    // three "Extenso" rows use the width of the first one, as the text is broken once.
    vlrExtenso_->setValor(Valor);
    const TLinhaTabulacao* linha = leiaute_.Linha(u"Extenso 1"_s);
    const int largura = linha ? linha->GetTamanho() : 0;
    // Without a width the amount is one line, without its trailing blank.
    if (largura <= 0) {
        QString texto = vlrExtenso_->Texto();
        while (texto.endsWith(u' '))
            texto.chop(1);
        // Three entries, to match the three "Extenso" rows of the layout; the last two are empty.
        return {texto, QString(), QString()};
    }
    return formatoTabulacao::LinhasExtenso(vlrExtenso_->Texto(), largura);
}

QString TFormularioNfVarPed::FDocumentoReceber(const QString& CodEmpresa, const QString& NumNF,
                                               const QString& Serie) const
{
    // The key under which the receivables were filed. An invoice with linked orders uses "VP" and
    // its own number, so invoice 000123 gives "VP000123". One without links uses the type and code
    // of its order, and an invoice that is not found gives an empty key.
    if (TNfepediDao(conexao_).ContaPedidosLigados(CodEmpresa, NumNF, Serie) > 0)
        return u"VP"_s + NumNF;
    const auto pedido = TNfsaidcDao(conexao_).PedidoDaNota(CodEmpresa, NumNF, Serie);
    return !pedido ? QString() : pedido->first + pedido->second;
}

QList<TParcelaFormularioNfVarPed> TFormularioNfVarPed::MatrizDocuRec(const QString& Documento,
                                                                     const QString& CodPrazo,
                                                                     const QString& CodEmpresa,
                                                                     const QString& TipoPedido,
                                                                     const QString& CodPedido, double Total,
                                                                     const QString& CodCliente,
                                                                     const QDate& Base) const
{
    // Tries three sources in turn: the receivables already filed, the payment term, and the
    // order's own instalments. The last two are used only when no receivable exists for the
    // document and the installation allows due dates without them.
    QList<TParcelaFormularioNfVarPed> matriz;
    const std::vector<TDocurecDao::TParcelaDocumento> receber =
        TDocurecDao(conexao_).ParcelasOrigem(ValoresLogin().FilialLogada, Documento);
    if (!receber.empty()) {
        for (size_t i = 0; i < receber.size() && matriz.size() < kParcelasFormularioNfVarPed; ++i) {
            const TDocurecDao::TParcelaDocumento& d = receber[i];
            // Documents of other customers under the same key are skipped. If that skips them all,
            // the matrix is still returned, filled with blanks, and the other sources are not
            // tried.
            if (d.CodCliente != CodCliente)
                continue;
            QString vencimento = !d.Vencimento ? QString() : formatoBR::data(*d.Vencimento);
            // Compared as text, so the movement date has to be written in the same format as the
            // formatted due date for the match to work.
            if (vencimento == ValoresLogin().DataMovimento)
                vencimento = u"A VISTA"_s;
            // The amount is the document's value less its discount.
            matriz << TParcelaFormularioNfVarPed{d.CodDocto, vencimento,
                                                 formata(kMascaraParcelaNfVarPed, d.ValorDocto - d.ValorDesc)};
        }
        // Padded to the full size. The layout's test on the number of instalments therefore passes
        // for each of its ten positions, and the unused ones print as empty text.
        while (matriz.size() < kParcelasFormularioNfVarPed)
            matriz << TParcelaFormularioNfVarPed{};
        return matriz;
    }

    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    if (!paratlm || !MarcaSim(paratlm->GetImpvenctonfsemcr()))
        return matriz;
    if (!CodPrazo.trimmed().isEmpty()) {
        const auto condicao = TCondpagDaoImpl(conexao_).PrazosCondicao(CodPrazo);
        if (!condicao)
            return matriz;
        auto prazo = [&condicao](int k) { return condicao->Prazos.value(k, 0); };
        int n = condicao->NumParcelas;
        // When the term does not state its number of instalments, the highest filled period
        // counts, searched from 7 down to 2. Periods of 30 and 60 days in positions 1 and 2 give
        // two instalments; with none filled beyond the first, there is one.
        if (n <= 0) {
            n = 1;
            for (int k = 7; k >= 2; --k)
                if (prazo(k) != 0) {
                    n = k;
                    break;
                }
        }
        for (int k = 1; k <= n; ++k) {
            QString vencimento;
            // The due date is the base date plus the period in days. A period of zero means cash
            // only for a single instalment; among several it leaves the date blank.
            if (prazo(k) != 0)
                vencimento = formatoBR::data(Base.addDays(prazo(k)));
            else if (n == 1)
                vencimento = u"À VISTA"_s;
            // The number is the document key with a letter, as in "VP000123-B" for the second. The
            // total is divided evenly and formatted to two decimals, so 100.00 in three gives
            // 33.33 for each.
            matriz << TParcelaFormularioNfVarPed{Documento + u'-' + letraParcelaNfVarPed(k), vencimento,
                                                 formata(kMascaraParcelaNfVarPed, Total / n)};
        }
        return matriz;
    }
    // Without a term code the instalments come from what was agreed on the order itself. When the
    // order has none, the matrix stays empty.
    const auto parcelas = TCondicaoPagamentoDAO(conexao_).ParcelasDoPedido(CodEmpresa, TipoPedido, CodPedido);
    if (!parcelas)
        return matriz;
    for (int k = 1; k <= kParcelasFormularioNfVarPed; ++k) {
        const TCondicaoPagamentoDAO::TParcelaPedido& p = (*parcelas)[static_cast<size_t>(k - 1)];
        // An unused position becomes an empty entry and is not skipped, so each instalment keeps
        // its place and its letter: with the second one empty, the third is still "C".
        if (p.Valor == 0 || !p.Vencimento)
            matriz << TParcelaFormularioNfVarPed{};
        else
            matriz << TParcelaFormularioNfVarPed{Documento + u'-' + letraParcelaNfVarPed(k),
                                                 formatoBR::data(*p.Vencimento),
                                                 formata(kMascaraParcelaNfVarPed, p.Valor)};
    }
    return matriz;
}

void registrarFormularioNfVarPed()
{
    // Links the print to its interface type, so that callers can reach it through the registry
    // without knowing this class. The connection is fetched when a print is asked for and not at
    // registration, and each call builds its own object, so no state passes from one run to the
    // next.
    Registro<TImpressaoFormularioNfVarPed>::registrar(
        [](const QString& CodEmpresa, const QStringList& Notas, const QStringList& Series, bool Preview,
           bool Reimpressao) {
            TFormularioNfVarPed formulario(TConexao::getInstancia()->GetConexao());
            formulario.PImprimeNota(CodEmpresa, Notas, Series, Preview, Reimpressao);
        });
}
