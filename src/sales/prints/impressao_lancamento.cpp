// The counter order's print by its layout table.
#include "sales/prints/impressao_lancamento.h"
#include "sales/prints/impressao_saida_pedido.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/valores_login.h"
#include "core/datas/rotinas_data.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"
#include "refdata/grades/subgrade_dao.h"
#include "sales/prints/consultas_impressao_balcao.h"
#include "sales/prints/valor_extenso.h"
#include "sales/prints/constantes_lancamento.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace impressaoLancamentoDetalhe {

// The customer code that makes the header's CLIENTE rows take the buyer's data from the screen or
// the complement.
const QString kConsumidorLancamento = u"99999999"_s;
// Caps what MatrizDocuRec reads: installments after the 25th are not loaded.
const int kLinhasMatrizLancamento = 25;

// A number as the general float format writes it.
QString textoGeralLancamento(double Valor)
{
    // Fifteen significant digits hide binary noise and leave no trailing zeros: 12.50 gives "12,5"
    // and 0.1 + 0.2 gives "0,3". From 1e15 up the text turns to exponent form.
    QString t = QString::number(Valor, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

// The number in a row's name from a position (1-based); raises when it is
// not a number.
int numeroDoNomeLancamento(const QString& Nome, int Posicao)
{
    // The position is the one just after the fixed part of the name, and trimming removes the
    // space: "Vencimento 3" from position 11 leaves " 3", which gives 3.
    bool ok = false;
    const int n = Nome.mid(Posicao - 1).trimmed().toInt(&ok);
    if (!ok)
        throw EMovanta(u"'"_s + Nome.mid(Posicao - 1).trimmed() + u"' is not a valid integer value"_s);
    return n;
}

}  // namespace impressaoLancamentoDetalhe

using namespace impressaoLancamentoDetalhe;

// The branch is read from the login once, so all queries of one print use the same one. The listed
// names have to cover each set the print itself uses, because it dereferences what Procurar
// returns for them; a table that only a layout names is checked in valorConjunto.
TImpressaoLancamento::TImpressaoLancamento(TSQLConnection* Conexao, TPrintFast& Motor, TTelaImpressaoLancamento Tela,
                                           TDocumento Documento)
    : conexao_(Conexao),
      motor_(Motor),
      tela_(std::move(Tela)),
      documento_(Documento),
      filial_(ValoresLogin().FilialLogada),
      conjuntos_(Conexao, {"PedidoC", "PedidoI", "Produto", "CompProd", "Cliente", "EnceFat", "Cidades", "Vendend",
                           "CondPag", "Filiais", "CompLPedido", "DocuRec", "PrdNCad"})
{
}

TImpressaoLancamento::~TImpressaoLancamento() = default;

// ---- data sets ---------------------------------------------------------------

bool TImpressaoLancamento::itemDaOrdem()
{
    // The state tests come first so that no field is read from a closed, empty or finished set.
    // The item must also belong to the open order, and this is what ends the item loop on the last
    // page.
    TSQLQuery& i = *conjuntos_.Procurar(u"PEDIDOI"_s);
    return i.Active() && !i.IsEmpty() && !i.Eof() && conjuntos_.Campo(u"PEDIDOI"_s, u"CODEMPRESA"_s) == filial_ &&
           conjuntos_.Campo(u"PEDIDOI"_s, u"TIPOPEDIDO"_s) == conjuntos_.Campo(u"PEDIDOC"_s, u"TIPOPEDIDO"_s) &&
           conjuntos_.Campo(u"PEDIDOI"_s, u"CODPEDIDO"_s) == conjuntos_.Campo(u"PEDIDOC"_s, u"CODPEDIDO"_s);
}

// ---- output --------------------------------------------------------------------

void TImpressaoLancamento::imprimir(const QString& Texto, int Coluna)
{
    motor_.ImprimeTexto(QString(), Texto, Coluna, false);
}

void TImpressaoLancamento::saltar(int Linhas)
{
    // One empty text with the last argument true is sent per line, where imprimir passes false and
    // stays on the line. A count of zero or less sends nothing.
    for (int i = 0; i < Linhas; ++i)
        motor_.ImprimeTexto(QString(), QString(), 0, true);
}

QString TImpressaoLancamento::comRotulo(const TLinhaTabulacao& Linha, const QString& Valor)
{
    // A row without a label gives its value unchanged; with the label "Total", the value "12,50"
    // becomes "Total 12,50". An empty value still prints the label.
    const QString rotulo = Linha.GetRotulo().trimmed();
    return rotulo.isEmpty() ? Valor : rotulo + u" "_s + Valor;
}

// The size rule, then the row's number mask right-aligned to its size.
QString TImpressaoLancamento::pipeline(const QString& Texto, const TLinhaTabulacao& Linha) const
{
    // The size rule runs before the number is read, so it acts on the raw text and the final
    // alignment on the masked one. A row with zero decimals leaves here as plain text, neither
    // masked nor aligned.
    QString t = formatoTabulacao::CortaTamanho(Texto, Linha.GetTamanho());
    if (Linha.GetDecimais() == 0)
        return t;
    // An empty column in a row with decimals prints as a masked zero instead of a blank.
    if (t.trimmed().isEmpty())
        t = u"0"_s;
    QString formatado;
    motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, FValorTexto(t));
    return FAlinhaDireita(Linha.GetTamanho(), formatado.trimmed());
}

// A computed number: its general text cut to the row's size, then masked
// and right-aligned when the row has decimals.
QString TImpressaoLancamento::numeroMemoria(double Valor, const TLinhaTabulacao& Linha, bool Alinha) const
{
    // The cut can change the number and not only its look: 1234.5 in a row of size 4 becomes
    // "1234" and is then masked as 1234. A size below 1 means no cut.
    QString t = textoGeralLancamento(Valor);
    if (Linha.GetTamanho() >= 1)
        t = t.left(Linha.GetTamanho());
    if (Linha.GetDecimais() == 0)
        return t;
    QString formatado;
    motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, FValorTexto(t));
    return Alinha ? FAlinhaDireita(Linha.GetTamanho(), formatado.trimmed()) : formatado.trimmed();
}

// The value of a data-set row; Achou is false when the row names a data set
// the print does not have (the user is told, the row prints empty).
QString TImpressaoLancamento::valorConjunto(const TLinhaTabulacao& Linha, bool Item, bool& Achou)
{
    // A row with no key table reads the data set where it already stands. A row with one first
    // moves the data set to the record whose key column equals the key set's current value, so the
    // key set must be on the right record beforehand.
    const QString tabela = Linha.GetTabela().trimmed();
    const QString tabelaChave = Linha.GetTabelaChave().trimmed();
    TSQLQuery* dados = conjuntos_.Procurar(tabela);
    TSQLQuery* chave = tabelaChave.isEmpty() ? nullptr : conjuntos_.Procurar(tabelaChave);
    Achou = dados && (tabelaChave.isEmpty() || chave);
    if (!Achou) {
        // When both tables are unknown, the message names the data table.
        const QString falta = dados ? tabelaChave : tabela;
        TMessageUtil::MostrarAlerta(u"A tabela \""_s + falta +
                                    u"\", configurada na tabulação não foi encontrada.\rFavor entrar em contato com o "
                                    "suporte da QVD."_s);
        return {};
    }
    const QString coluna = Linha.GetCampo().trimmed();
    if (chave) {
        const QString campoChave = Linha.GetCampoChave().trimmed();
        // This comes before the product lookup and applies to an item row keyed by CODPROD
        // whichever column it names. CODPEDIDOANT gives the sold order whose description is
        // wanted.
        if (Item && saida() && campoChave.toUpper() == u"CODPROD"_s) {
            // The free description the sold order gave the product.
            const auto livre =
                TPrdncadDao(conexao_).LinhasDoVendido(filial_, conjuntos_.Campo(u"PEDIDOI"_s, u"CODPEDIDOANT"_s),
                                                      conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s));
            // The three parts are joined without a separator. A missing or blank description falls
            // through to the normal lookup.
            const QString texto = !livre ? QString() : livre->at(0) + livre->at(1) + livre->at(2);
            if (!texto.trimmed().isEmpty())
                return texto;
        }
        // Localizar leaves the data set on the record found, and later rows without a key table
        // read from there. With no match the value is empty.
        if (!TConjuntosTabulacao::Localizar(*dados, campoChave, conjuntos_.Campo(tabelaChave, campoChave)))
            return {};
    }
    // Item rows are excluded, so only the header swaps in the walk-in buyer's data. A keyed row
    // gets this far only if its lookup succeeded.
    if (!Item && tabela.toUpper() == u"CLIENTE"_s &&
        conjuntos_.Campo(u"PEDIDOC"_s, u"CODCLIENTE"_s).trimmed() == kConsumidorLancamento)
        return saida() ? dadoCliente(coluna) : FDadoConsumidor(coluna);
    return conjuntos_.Campo(tabela, coluna);
}

// ---- the print ---------------------------------------------------------------

QString TImpressaoLancamento::EscolheDestino(TSQLConnection* Conexao, int VezesImpresso, bool Reimprime, bool Bandeja,
                                             const TPerguntasImpressao& Perguntas, const QString& Recusa)
{
    // With VezesImpresso 0 the destination is asked for at once. With 1 or more the password step
    // below applies, unless the caller marks the call as a reprint.
    if (VezesImpresso < 1 || Reimprime)
        return Perguntas.Destino(Bandeja);
    // A second print needs the manager's release password.
    const auto paracad = TParametrosBO::getInstancia(Conexao)->RetornaParacad();
    // Without a parameter record there is no password to compare with, so the print is refused
    // just as when the question fails.
    if (paracad && Perguntas.SenhaGerente(paracad->GetSenhalib()))
        return Perguntas.Destino(Bandeja);
    TMessageUtil::MostrarAlerta(Recusa);
    // A refusal returns "C" without asking for a destination, so callers have to handle this value
    // beside those Destino gives.
    return u"C"_s;
}

QString TImpressaoLancamento::tipo() const { return saida() ? u"66"_s : lanca::kTipo; }

// Prepares everything the pages read and then prints them. The order is opened first because the
// customer, seller and term lookups take their codes from it; totals, item count and page count
// must be ready before the first page, since header rows can print them.
void TImpressaoLancamento::PImprimePedido()
{
    const QString codigo = tela_.CodPedido;
    const QString tipoPedido = tipo();
    TConsultasImpressaoBalcao::AbrePedido(conjuntos_, filial_, tipoPedido, codigo);
    TConsultasImpressaoBalcao::AbreCidades(conjuntos_);
    TConsultasImpressaoBalcao::AbreFechamento(conjuntos_, filial_, tipoPedido, codigo);
    // Kept as a flag because imprimirCabecalho has to skip ENCEFAT rows, their line advance
    // included, when the order has no closing.
    temEncefat_ = !conjuntos_.Procurar(u"ENCEFAT"_s)->IsEmpty();
    leiaute_ = TLeiauteTabulacao::Ler(conexao_, saida() ? TTabelaTabulacao::Pedido : TTabelaTabulacao::Lancamento);
    TConsultasImpressaoBalcao::AbreCliente(conjuntos_, conjuntos_.Campo(u"PEDIDOC"_s, u"CODCLIENTE"_s));
    TConsultasImpressaoBalcao::AbreVendedores(conjuntos_);
    // Puts the seller set on the order's seller, so that layout rows without a key table read the
    // right one. The same is done for the payment term below.
    TConjuntosTabulacao::Localizar(*conjuntos_.Procurar(u"VENDEND"_s), u"CODVENDEDOR"_s,
                                   conjuntos_.Campo(u"PEDIDOC"_s, u"CODVENDEDOR"_s));
    TConsultasImpressaoBalcao::AbreCondicoes(conjuntos_);
    TConjuntosTabulacao::Localizar(*conjuntos_.Procurar(u"CONDPAG"_s), u"CODPRAZO"_s,
                                   conjuntos_.Campo(u"PEDIDOC"_s, u"CODPRAZO"_s));
    TConsultasImpressaoBalcao::AbreFilial(conjuntos_, filial_);
    TConsultasImpressaoBalcao::AbreComplemento(conjuntos_, filial_, tipoPedido, codigo);
    // An exit authorisation's installments are those of its first sold order.
    const QString origem = saida() ? lanca::kTipo + tela_.PedidoVendido.left(8) : lanca::kTipo + codigo;
    // This set serves layout rows that name DOCUREC directly. The numbered installment fields come
    // from MatrizDocuRec, which is called with the same origin, so both have to be built alike.
    TConsultasImpressaoBalcao::AbreReceber(conjuntos_, filial_, origem);

    // With this switch on, the unit value prints as the price before discount; with it off, the
    // item's discount is taken away first.
    valorUnitarioSemDesconto_ = leiaute_.LigadoFixo(u"Valor Unitario Desc"_s);
    motor_.PageHeader = false;
    motor_.PageWidth = 160;
    // A missing or non-positive setting keeps the width of 160.
    if (const int largura = leiaute_.ValorFixo(u"Tamanho da Linha"_s); largura > 0)
        motor_.PageWidth = largura;

    // With type "1", no percentage and five zeros, the result is the net sum of the items alone,
    // with no amounts added on top.
    const double valorPedido =
        FCalCulaValorPedidoQ(conexao_, filial_, tipoPedido, codigo, false, 0, {0, 0, 0, 0, 0}, u"1"_s);
    totalLiq_ = valorPedido;
    if (saida()) {
        // Only TOTALPEDIDO is held at zero, before the surcharge and freight are added: -5, 2 and
        // 10 give 12, not 7.
        totalPedido_ = std::max(0.0, conjuntos_.CampoReal(u"PEDIDOC"_s, u"TOTALPEDIDO"_s)) +
                       conjuntos_.CampoReal(u"PEDIDOC"_s, u"VLRACRESCIMO"_s) +
                       conjuntos_.CampoReal(u"PEDIDOC"_s, u"FRETE"_s);
        somaItens_ = valorPedido;
    } else {
        totalPedido_ = tela_.TotalPedido;
        somaItens_ = tela_.VlrTotItems;
        // The screen's discount counts only if the order also has a discount percentage; otherwise
        // the discounts stored on the items are summed.
        totalGeralDesconto_ = tela_.DescVrl > 0 && conjuntos_.CampoReal(u"PEDIDOC"_s, u"DESCONTOPERC"_s) > 0
                                  ? tela_.DescVrl
                                  : FTotalDescontosItens(conexao_, filial_, tipoPedido, codigo);
    }
    // The test is whether the row exists, not what it holds. A row with the value 0 is accepted
    // and gives no pages, while a missing row gives 10 items and a message.
    if (leiaute_.Linha(u"Qtd. De Itens"_s)) {
        itensPorPagina_ = leiaute_.ValorFixo(u"Qtd. De Itens"_s);
    } else {
        itensPorPagina_ = 10;
        if (saida())
            TMessageUtil::MostrarInformacao(
                u"Aviso: Mão achou a configuração para quantidade de itens na tabulação de pedidos. \rO sistema vai "
                "assumir 10 itens por pedido.\rContacte o suporte da QVD para acerto, ou vá na configuração do pedido e "
                "altere."_s,
                nullptr, u"Informação"_s);
        else
            TMessageUtil::MostrarAlerta(u"Não achou a configuração para quantidade de itens no Pdv. \rO sistema vai "
                                        "assumir 10 itens por Pdv !\rContacte o suporte da QVD para acerto, ou vá na "
                                        "configuração do Pdv e o faça."_s,
                                        nullptr, u"Alerta"_s);
    }

    // The items in the layout's order.
    int ordem = 1;
    // The setting keeps its number in the row's size field: size 2 sorts by description, 3 by
    // reference. Without the row the items go by product code.
    if (const TLinhaTabulacao* l = leiaute_.Linha(u"Ordem de Impressão"_s))
        ordem = l->GetTamanho();
    TConsultasImpressaoBalcao::AbreItens(conjuntos_, filial_, tipoPedido, codigo, ordem);
    TSQLQuery& itens = *conjuntos_.Procurar(u"PEDIDOI"_s);
    int quantos = 0;
    somaQuantidade_ = 0;
    // Counting needs a full pass before printing, because the first page may already show the page
    // total and the summed quantity.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++quantos;
        somaQuantidade_ += itens.FieldByName(u"QUANTIDADE"_s).AsFloat();
    }
    // imprimirItens starts wherever this set stands, so it has to be back on the first item before
    // the first page.
    itens.First();
    // Rounds up: 21 items at 10 per page give (21 + 9) / 10 = 3 pages. An order without items
    // gives 0 pages, so nothing is printed; the test keeps a zero setting from dividing.
    paginas_ = itensPorPagina_ > 0 ? (quantos + itensPorPagina_ - 1) / itensPorPagina_ : 0;

    // Only the counter order can take its notes from OBSERVACAO, and only when the parameter is
    // "S". A missing parameter record leads to OBSERVACAO1, as does an authorisation.
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    const QString observacao = !saida() && parapdv && parapdv->GetUtilizapedidocobservacaoblob().trimmed() == u"S"_s
                                   ? conjuntos_.Campo(u"PEDIDOC"_s, u"OBSERVACAO"_s)
                                   : conjuntos_.Campo(u"PEDIDOC"_s, u"OBSERVACAO1"_s);
    int largura = leiaute_.ValorFixo(u"Colunas Observação"_s);
    if (largura <= 0)
        largura = 40;
    observacoes_.clear();
    // Carriage returns are removed so that they neither print nor count towards the width. Blank
    // lines keep their place in the list, which matters because the layout asks for notes by line
    // number.
    for (const QString& linha : observacao.split(u'\n')) {
        const QString l = QString(linha).remove(u'\r');
        if (l.size() > largura)
            observacoes_ << formatoTabulacao::QuebraTexto(l, largura);
        else
            observacoes_ << l;
    }

    // An exit authorisation prints each page as many times as its copies,
    // each copy with the same items.
    const int copias = saida() ? std::max(1, leiaute_.ValorFixo(u"Numero de Copias"_s)) : 1;
    // This counter feeds the "Pagina" field and advances when that field prints, apart from the
    // loop variable below.
    pagina_ = 1;
    for (int estaPagina = 1; estaPagina <= paginas_; ++estaPagina) {
        // Printing a page moves the item set forward, so the record where the page began is kept
        // for its further copies.
        const int primeiroItem = itens.RecNo();
        for (int copia = 1; copia <= copias; ++copia) {
            if (copia > 1) {
                // Goes back to the start and walks up to the page's first item. Without it a
                // second copy would print the next page's items.
                itens.First();
                while (itens.RecNo() < primeiroItem && !itens.Eof())
                    itens.Next();
            }
            mostraParcelas_ = copia == 1;
            imprimirPagina(estaPagina, primeiraPagina_);
            // With the page jump on, imprimirPagina has already moved to a new page, so the gap
            // between copies is needed only without it.
            if (saida() && !leiaute_.LigadoFixo(u"Pular Pagina"_s))
                saltar(std::max(0, leiaute_.ValorFixo(u"Linhas Entre Pedidos"_s)));
            // Once this is false the numbered installment fields print empty, so they appear on no
            // page or copy after the first. The list in parcelas_ stays loaded for the fields that
            // look at the first due date.
            if (copia == 1)
                primeiraPagina_ = false;
        }
    }
}

// Walks the layout's printed rows in order, sending single rows to imprimirCabecalho and each run
// of product rows to imprimirItens as one block, since those repeat together for every item.
void TImpressaoLancamento::imprimirPagina(int Pagina, bool Parcelas)
{
    const int larguraExtenso = leiaute_.Linha(u"Extenso 1"_s) ? leiaute_.Linha(u"Extenso 1"_s)->GetTamanho()
                                                               : valorExtenso::LarguraPadrao;
    // All three lines of the amount in words use the width of "Extenso 1". A total of zero or less
    // leaves them empty.
    extenso_ = totalPedido_ > 0 ? valorExtenso::PValorExtenso(totalPedido_, larguraExtenso) : std::array<QString, 3>{};
    if (Parcelas)
        parcelas_ = MatrizDocuRec(conexao_, filial_,
                                  saida() ? lanca::kTipo + tela_.PedidoVendido.left(8) : lanca::kTipo + tela_.CodPedido,
                                  ValoresLogin().DataMovimento);
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].EhDadoProduto()) {
            imprimirCabecalho(linhas[i], Pagina == paginas_);
            continue;
        }
        QList<TLinhaTabulacao> colunas;
        int j = i;
        // An authorisation keeps at most 26 columns per block. The index still passes over the
        // others, so they do not start a second block.
        for (; j < linhas.size() && linhas[j].EhDadoProduto(); ++j)
            if (!saida() || colunas.size() < 26)
                colunas.append(linhas[j]);
        // The loop's own increment then lands on the first row after the block: product rows 4 to
        // 7 leave j at 8 and i at 7, and the walk goes on at 8.
        i = j - 1;
        imprimirItens(colunas);
    }
    // Closes the last line, because values are printed without moving to the next one.
    motor_.ImprimeTexto(QString(), QString(), 0, true);
    if (leiaute_.LigadoFixo(u"Pular Pagina"_s))
        motor_.NovaPagina();
}

void TImpressaoLancamento::imprimirCabecalho(const TLinhaTabulacao& Linha, bool UltimaPagina)
{
    // On the other pages the row still takes its lines, so that what follows stays at the same
    // height on each page.
    if (TLinhaTabulacao::Sim(Linha.GetDadoUltimaPagina()) && !UltimaPagina) {
        saltar(Linha.GetLinha());
        return;
    }
    if (!Linha.EhArquivo()) {
        // The row's advance comes before its value is computed, since "Avanço Produtos" moves the
        // paper itself while being evaluated and returns no text.
        saltar(Linha.GetLinha());
        const QString valor = campoMemoria(Linha);
        if (!saida() && Linha.GetNome() == u"Pagina"_s)
            imprimir(valor, Linha.GetColuna());
        else if (Linha.GetNome() != u"Avanço Produtos"_s)
            imprimir(comRotulo(Linha, valor), Linha.GetColuna());
        return;
    }
    const QString tabela = Linha.GetTabela().trimmed().toUpper();
    // Returns before the advance, so the rows of a missing closing take no space at all, unlike
    // last-page rows.
    if (tabela == u"ENCEFAT"_s && !temEncefat_)
        return;
    saltar(Linha.GetLinha());
    bool achou = true;
    QString valor = valorConjunto(Linha, false, achou);
    if (tabela == u"CLIENTE"_s && Linha.GetCampo().trimmed().toUpper() == u"CGCCPF"_s) {
        // Only values of exactly 11 or 14 characters are formatted, and this happens before
        // pipeline, so the row's size applies to the text with its punctuation.
        if (valor.size() == 11 || valor.size() == 14)
            valor = formatoBR::cpfCnpj(valor);
    }
    valor = pipeline(valor, Linha);
    // For a counter order the discount typed on the screen replaces the stored one. It is masked
    // but not aligned, and pipeline's result is dropped.
    if (!saida() && tabela == u"PEDIDOC"_s && Linha.GetCampo().trimmed().toUpper() == u"DESCONTOVLR"_s) {
        QString formatado;
        motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, tela_.DescVrl);
        valor = formatado.trimmed();
    }
    imprimir(comRotulo(Linha, valor), Linha.GetColuna());
}

QString TImpressaoLancamento::campoMemoria(const TLinhaTabulacao& Linha)
{
    // Resolves a computed field by its name: first the names both documents share, then the
    // authorisation's through campoMemoriaSaida, then the counter order's. The tests with contains
    // stay near the end so that exact names are matched before them.
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    if (nome == u"Avanço Produtos"_s) {
        // Fills the space the items left free, taking one line for each: 10 per page with 7
        // printed advances 3. The count is negative only before a block has run, and then one line
        // more than a full page of items is taken.
        saltar(ultimoBloco_ < 0 ? itensPorPagina_ + 1 : itensPorPagina_ - ultimoBloco_);
        return {};
    }
    // The name must be exactly 12 characters long, so a single digit selects the note line and
    // "Observação 10" does not match.
    if (nome.startsWith(u"Observação "_s) && nome.size() == 12 && nome.at(11).isDigit())
        return TImpressaoSaidaPedido::FLinhaLista(observacoes_, nome.at(11).digitValue());
    const double descontoPerc = conjuntos_.CampoReal(u"PEDIDOC"_s, u"DESCONTOPERC"_s);
    if (nome == u"TotalLiq"_s)
        return numeroMemoria(totalLiq_, Linha, true);
    if (nome == u"Total Pedido"_s)
        return numeroMemoria(totalPedido_, Linha, true);
    if (nome == u"Total Pedido2"_s)
        return numeroMemoria(totalPedido_, Linha, false);
    if (nome == u"Soma dos Itens"_s)
        return numeroMemoria(somaItens_, Linha, true);
    if (nome == u"Soma Quantidade"_s)
        return numeroMemoria(somaQuantidade_, Linha, true);
    if (nome == u"X da Saída"_s) {
        // An unknown operation gives an empty type, and the X is left out without further test.
        const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(conjuntos_.Campo(u"PEDIDOC"_s, u"CODOPER"_s));
        const QString tpOperacao = operacao ? operacao->GetTpoperacao().trimmed() : QString();
        return !tpOperacao.isEmpty() && FContemTexto(tpOperacao, u"123"_s) ? u"X"_s : QString();
    }
    // "A VISTA" is the text MatrizDocuRec writes when a due date equals the movement date, so the
    // spelling has to stay the same in both places.
    const QString primeiroVencimento = parcelas_.isEmpty() ? QString() : parcelas_.first().Vencimento;
    if (nome == u"X a Vista"_s)
        return tela_.CodPrazo == u"000"_s || primeiroVencimento == u"A VISTA"_s ? u"X"_s : QString();
    if (nome == u"X Com Duplicata"_s)
        return primeiroVencimento != u"A VISTA"_s ? u"X"_s : QString();
    if (nome == u"Data Emissao"_s)
        return ValoresLogin().DataMovimento;
    if (nome == u"Extenso 1"_s || nome == u"Extenso 2"_s || nome == u"Extenso 3"_s) {
        // The last character of the name picks the line: "Extenso 2" reads index 1.
        const QString linha = extenso_[nome.right(1).toInt() - 1];
        // The rest of the line is filled with asterisks so that nothing can be written in: "CEM
        // REAIS" in size 10 becomes "CEM REAIS*". An empty line becomes all asterisks, and a
        // longer one is left whole.
        return linha.size() < Linha.GetTamanho() ? linha.leftJustified(Linha.GetTamanho(), u'*') : linha;
    }
    if (nome == u"Cidade de Entrega"_s) {
        TSQLQuery& cidades = *conjuntos_.Procurar(u"CIDADES"_s);
        return TConjuntosTabulacao::Localizar(cidades, u"CODCIDADE"_s, conjuntos_.Campo(u"CLIENTE"_s, u"CODCIDADEENT"_s))
                   ? cidades.FieldByName(u"CIDADE"_s).AsString()
                   : u"???????"_s;
    }
    // An authorisation does not get past this point, so the names below, and the error for a bad
    // installment number, belong to the counter order.
    if (saida())
        return campoMemoriaSaida(Linha, descontoPerc);

    if (nome == u"Descrição do Prazo"_s)
        return FDescricaoPrazo(conexao_, conjuntos_.Campo(u"PEDIDOC"_s, u"CODPRAZO"_s));
    // With a percentage, the net total is cut to whole cents and the percentage rounded to two
    // places before they are combined: 199.999 enters as 199.99. Without one the screen's discount
    // is used.
    if (nome == u"Desconto"_s)
        return numeroMemoria(descontoPerc > 0 ? TFuncoes::CalcularPercentual(std::trunc(totalLiq_ * 100) / 100,
                                                                             FArredondaFormato(2, descontoPerc))
                                              : tela_.DescVrl,
                             Linha, true);
    if (maiusculo == u"TOTAL PESO"_s) {
        return numeroMemoria(TPedidoiDaoImpl(conexao_).PesoTotal(filial_, tipo(), tela_.CodPedido), Linha, true);
    }
    // The zero test keeps an order with no net total from dividing by zero; the percentage is then
    // used as it is.
    if (nome == u"Desconto Percentual"_s)
        return numeroMemoria(totalLiq_ != 0 ? descontoPerc * totalLiq_ / 100 * 100 / totalLiq_ : descontoPerc, Linha,
                             true);
    if (nome == u"Total Geral Desconto"_s)
        return numeroMemoria(totalGeralDesconto_, Linha, true);
    // "Numero Duplicata 3" gives 3 and reads parcelas_[2]. A number outside the list, or a later
    // page, prints empty, but a name whose ending is not a number raises and stops the print. The
    // two groups below follow the same rule.
    if (nome.contains(u"Numero Duplicata"_s)) {
        const int n = numeroDoNomeLancamento(nome, 17);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size() ? parcelas_[n - 1].Numero : QString();
    }
    if (nome.contains(u"Vencimento"_s)) {
        const int n = numeroDoNomeLancamento(nome, 11);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size() ? parcelas_[n - 1].Vencimento : QString();
    }
    if (nome.contains(u"Valor"_s)) {
        const int n = numeroDoNomeLancamento(nome, 6);
        return primeiraPagina_ && n >= 1 && n <= parcelas_.size()
                   ? FAlinhaDireita(Linha.GetTamanho(), parcelas_[n - 1].Valor)
                   : QString();
    }
    // Printing the field also advances the counter: with three pages the first print shows "1/3"
    // and the next "2/3".
    if (nome == u"Pagina"_s)
        return QString::number(pagina_++) + u"/"_s + QString::number(paginas_);
    return {};
}

// The memory fields only the exit authorisation has, and its own discount
// and installment names.
QString TImpressaoLancamento::campoMemoriaSaida(const TLinhaTabulacao& Linha, double DescontoPerc)
{
    const QString nome = Linha.GetNome();
    // The date parts below are taken from the login's movement date, not from the system clock. If
    // its text cannot be read as a date they print empty.
    const QDate movimento = formatoBR::lerData(ValoresLogin().DataMovimento);
    // Adds the percentage of the net total to the fixed discount: 5 percent of 200 plus 3 gives
    // 13.
    if (nome == u"Desconto"_s)
        return numeroMemoria(DescontoPerc * totalLiq_ / 100 + conjuntos_.CampoReal(u"PEDIDOC"_s, u"DESCONTOVLR"_s),
                             Linha, true);
    if (nome == u"Dia da Impressão"_s)
        return movimento.isValid() ? QString::number(movimento.day()).rightJustified(2, u'0') : QString();
    if (nome == u"Mês da Impressão"_s)
        return movimento.isValid() ? FMesExtenso(movimento.month()) : QString();
    if (nome == u"Ano da Impressão"_s)
        return movimento.isValid() ? QString::number(movimento.year()) : QString();
    if (nome.toUpper() == u"CODPEDIDOTROCA"_s)
        return tela_.CodPedidoTroca.trimmed();
    // The whole name has to match, so an unknown name gives an empty value here, where the counter
    // order's fields would raise.
    static const QRegularExpression parcela(u"^(Numero Duplicata|Vencimento|Valor) (\\d{1,2})$"_s);
    const QRegularExpressionMatch m = parcela.match(nome);
    if (!m.hasMatch())
        return {};
    const int n = m.captured(2).toInt();
    // At most 12 installments can be printed, though the list may hold more: "Valor 13" is empty.
    if (!primeiraPagina_ || n < 1 || n > 12 || n > parcelas_.size())
        return {};
    if (m.captured(1) == u"Numero Duplicata"_s)
        return parcelas_[n - 1].Numero;
    if (m.captured(1) == u"Vencimento"_s)
        return parcelas_[n - 1].Vencimento;
    return mostraParcelas_ ? FAlinhaDireita(Linha.GetTamanho(), parcelas_[n - 1].Valor) : QString();
}

void TImpressaoLancamento::imprimirItens(const QList<TLinhaTabulacao>& Colunas)
{
    // Counts the items of this block for "Avanço Produtos", so it is reset even when the block
    // prints nothing.
    ultimoBloco_ = 0;
    if (itensPorPagina_ < 1)
        return;
    TSQLQuery& itens = *conjuntos_.Procurar(u"PEDIDOI"_s);
    // The item set is not rewound, which is how a page continues where the previous one stopped.
    // The loop ends at the page's limit or when no item of the order is left.
    for (int n = 0; n < itensPorPagina_ && itemDaOrdem(); ++n) {
        const QString codProd = conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s);
        // Product and stock are reopened for each item before its columns, because the layout rows
        // read PRODUTO and COMPPROD from whatever record is open.
        TConsultasImpressaoBalcao::AbreProduto(conjuntos_, codProd);
        TConsultasImpressaoBalcao::AbreEstoque(conjuntos_, filial_, codProd, conjuntos_.Campo(u"PEDIDOI"_s, u"CODGRADE"_s));
        for (const TLinhaTabulacao& c : Colunas) {
            saltar(c.GetLinha());
            QString valor;
            if (c.EhArquivo()) {
                bool achou = true;
                valor = pipeline(valorConjunto(c, true, achou), c);
            } else {
                valor = campoMemoriaItem(c);
            }
            imprimir(valor, c.GetColuna());
        }
        itens.Next();
        ++ultimoBloco_;
    }
}

QString TImpressaoLancamento::campoMemoriaItem(const TLinhaTabulacao& Linha)
{
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    const double preco = conjuntos_.CampoReal(u"PEDIDOI"_s, u"PRECOUNIT"_s);
    const double desconto = conjuntos_.CampoReal(u"PEDIDOI"_s, u"DESCONTOVLR"_s);
    const double quantidade = conjuntos_.CampoReal(u"PEDIDOI"_s, u"QUANTIDADE"_s);
    // Kept as a lambda so that its query runs only for a layout that asks for the description. An
    // empty LINHA1 falls back to the product's own description, which relies on PRODUTO being open
    // for this item.
    const auto descricaoAvulsa = [&] {
        TConsultasImpressaoBalcao::AbreDescricaoAvulsa(conjuntos_, filial_, conjuntos_.Campo(u"PEDIDOI"_s, u"TIPOPEDIDO"_s),
                                                 conjuntos_.Campo(u"PEDIDOI"_s, u"CODPEDIDO"_s),
                                                 conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s));
        const QString livre = conjuntos_.Campo(u"PRDNCAD"_s, u"LINHA1"_s);
        return livre.isEmpty() ? conjuntos_.Campo(u"PRODUTO"_s, u"DESCRICAO"_s) : livre;
    };
    if (saida()) {
        // The exit's numbers always pass the row's mask (the general format
        // without decimals).
        const auto numero = [&](const QString& Texto) {
            // Cuts, reads and masks like pipeline, but right-aligns the number even when the row
            // has no decimals.
            const QString cortado = formatoTabulacao::CortaTamanho(Texto, Linha.GetTamanho());
            QString formatado;
            if (Linha.GetDecimais() != 0)
                motor_.FormataNumero(CasasDecimais(Linha.GetDecimais()), formatado, FValorTexto(cortado));
            else
                formatado = textoGeralLancamento(FValorTexto(cortado));
            return FAlinhaDireita(Linha.GetTamanho(), formatado.trimmed());
        };
        // The discount is per unit: price 10, discount 1.5 and quantity 3 give 8.5 * 3, passed on
        // as "25,5".
        if (nome == u"Total Item"_s)
            return numero(textoGeralLancamento((preco - desconto) * quantidade));
        // The unit value goes through a two-decimal mask before the row's own, so a row with more
        // decimals cannot show further digits of the price.
        if (nome == u"Valor Unitario"_s)
            return numero(FFormataMascara(u"########0.00"_s, valorUnitarioSemDesconto_ ? preco : preco - desconto));
        if (maiusculo == u"DESCRICAO AVULSA"_s)
            return descricaoAvulsa();
        return {};
    }
    if (nome == u"Total Item"_s)
        return pipeline(textoGeralLancamento((preco - desconto) * quantidade), Linha);
    if (nome == u"Total Item Bruto"_s)
        return pipeline(textoGeralLancamento(quantidade * preco), Linha);
    if (nome == u"Valor Unitario"_s)
        return pipeline(textoGeralLancamento(valorUnitarioSemDesconto_ ? preco : preco - desconto), Linha);
    if (maiusculo == u"GRADE"_s) {
        saltar(Linha.GetLinha());
        return pipeline(FImprimeGrade(conexao_, conjuntos_.Campo(u"PEDIDOI"_s, u"CODPROD"_s),
                                      conjuntos_.Campo(u"PEDIDOI"_s, u"CODGRADE"_s)),
                        Linha);
    }
    if (maiusculo == u"DESCRICAO AVULSA"_s)
        return pipeline(descricaoAvulsa(), Linha);
    return {};
}

// A customer column of the authorisation: its COMPLPEDIDO row when it has
// one, else the customer's.
QString TImpressaoLancamento::dadoCliente(const QString& Coluna)
{
    // A column outside this list prints empty, even if the record has it.
    static const QStringList colunas{u"NOME"_s,   u"ENDERECO"_s, u"BAIRRO"_s, u"ESTADO"_s, u"FONE"_s,
                                     u"CGCCPF"_s, u"INSCEST"_s,  u"CEP"_s,    u"CIDADE"_s};
    const QString c = Coluna.toUpper();
    if (!colunas.contains(c))
        return {};
    // The choice is made for the whole record, not per column: if a complement exists, a column
    // left blank in it prints blank and the customer's is not used.
    const bool complemento = !conjuntos_.Procurar(u"COMPLPEDIDO"_s)->IsEmpty();
    // The city is stored as a code, so its name has to be looked up in CIDADES; an unknown code
    // gives an empty text.
    if (c == u"CIDADE"_s) {
        const QString codCidade = conjuntos_.Campo(complemento ? u"COMPLPEDIDO"_s : u"CLIENTE"_s, u"CODCIDADE"_s);
        TSQLQuery& cidades = *conjuntos_.Procurar(u"CIDADES"_s);
        return TConjuntosTabulacao::Localizar(cidades, u"CODCIDADE"_s, codCidade)
                   ? cidades.FieldByName(u"CIDADE"_s).AsString()
                   : QString();
    }
    return conjuntos_.Campo(complemento ? u"COMPLPEDIDO"_s : u"CLIENTE"_s, c);
}

// ---- the values of the print ------------------------------------------------

QList<TParcelaLancamento> TImpressaoLancamento::MatrizDocuRec(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                              const QString& NumDocOrig, const QString& DataMovimento)
{
    TSQLQuery q(Conexao);
    TDocurecDao(Conexao).AbreParcelasDaOrigem(q, CodEmpresa, NumDocOrig);
    QList<TParcelaLancamento> matriz;
    // The query's row order decides the numbering: the first row becomes installment 1 of the
    // layout's fields.
    for (q.First(); !q.Eof() && matriz.size() < kLinhasMatrizLancamento; q.Next()) {
        TParcelaLancamento p;
        p.Numero = q.FieldByName(u"CODDOCTO"_s).AsString();
        const QVariant vencimento = q.FieldByName(u"DT_VENCIMENTO"_s).AsVariant();
        const QString texto =
            vencimento.isNull() ? QString() : q.FieldByName(u"DT_VENCIMENTO"_s).AsDateTime().date().toString(u"dd/MM/yyyy"_s);
        // The comparison is between texts, so DataMovimento has to be written as dd/MM/yyyy to
        // match. A null due date gives an empty text.
        p.Vencimento = texto == DataMovimento ? u"A VISTA"_s : texto;
        // The amount shown is net of the installment's discount: 150 with 10 off is masked as 140.
        p.Valor = FFormataMascara(u"###,###,##0.00"_s,
                                  q.FieldByName(u"VALORDOCTO"_s).AsFloat() - q.FieldByName(u"VALORDESC"_s).AsFloat())
                      .trimmed();
        matriz << p;
    }
    return matriz;
}

double TImpressaoLancamento::FCalCulaValorPedidoQ(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido,
                                                  bool AplicaPercentual, double Percentual,
                                                  const std::array<double, 5>& Parcelas, const QString& Tipo)
{
    // Starts from the extra amounts before any item is added. Types "2", "3" and empty count entry
    // 1 besides entries 3 and 4, which are always in; entries 0 and 2 are subtracted only when the
    // percentage applies.
    long double valor = Tipo == u"2"_s || Tipo == u"3"_s || Tipo.isEmpty() ? Parcelas[1] + Parcelas[3] + Parcelas[4]
                                                                           : Parcelas[3] + Parcelas[4];
    if (AplicaPercentual)
        valor -= Parcelas[0] + Parcelas[2];
    TSQLQuery q(Conexao);
    TPedidoiDaoImpl(Conexao).AbreValoresItens(q, CodEmpresa, TipoPedido, CodPedido);
    for (q.First(); !q.Eof(); q.Next()) {
        // Columns are read by position, so the select behind AbreValoresItens must keep its order:
        // quantity, unit price, unit discount, percentage added to the item.
        long double unitario = q.Fields(1).AsFloat() - q.Fields(2).AsFloat();
        if (AplicaPercentual)
            unitario *= 1 - Percentual / 100.0L;
        // Quantity 2, price 10, discount 1 and 5 percent give 2 * 9 * 1.05 = 18.9. With a
        // percentage of 10 applied, the unit drops to 8.1 and the item to 17.01.
        valor += static_cast<long double>(q.Fields(0).AsFloat()) * unitario * (q.Fields(3).AsFloat() / 100.0L + 1);
    }
    return static_cast<double>(valor);
}

QString TImpressaoLancamento::CasasDecimais(int Decimais) { return formatoTabulacao::MascaraDecimais(Decimais); }

QString TImpressaoLancamento::FImprimeGrade(TSQLConnection* Conexao, const QString& CodProd, const QString& CodGrade)
{
    // The product's grade type decides how the code is read: 0 has a fixed text, 1 and 2 describe
    // the whole code, 3 splits it in two, and any other prints empty.
    const int grade = TProdutoDaoImpl(Conexao).TipoGrade(CodProd);
    if (grade == 0)
        return u"GRADE PADRAO"_s;
    const std::optional<QString> doProduto = grades::TProdgradeDaoImpl(Conexao).GradeDoProduto(CodProd, CodGrade);
    // A product that does not have this grade prints empty rather than a bare code.
    if (!doProduto)
        return {};
    const QString codGrade = *doProduto;
    if (grade == 1 || grade == 2)
        return grades::TGradeDaoImpl(Conexao).DescricaoDaGrade(codGrade);
    if (grade != 3)
        return {};
    // A type 3 code is two parts of two characters: "0205" asks for the descriptions of "02" and
    // "05".
    const QStringList partes =
        grades::TSubgradeDaoImpl(Conexao).DescricoesDasPartes(codGrade.mid(0, 2), codGrade.mid(2, 2));
    if (partes.isEmpty())
        return {};
    const QString primeira = partes.at(0);
    // If only one description comes back it stands for both parts and is printed twice.
    return primeira + u" "_s + (partes.size() < 2 ? primeira : partes.at(1));
}

// Gives the walk-in buyer's data as entered on the screen. Columns the screen data does not cover
// here, such as the city, print empty.
QString TImpressaoLancamento::FDadoConsumidor(const QString& Coluna) const
{
    const QString c = Coluna.toUpper();
    if (c == u"NOME"_s)
        return tela_.NomeCliente;
    if (c == u"ENDERECO"_s)
        return tela_.Endereco;
    if (c == u"BAIRRO"_s)
        return tela_.Bairro;
    if (c == u"ESTADO"_s)
        return tela_.Estado;
    if (c == u"FONE"_s)
        return tela_.Telefone;
    if (c == u"PESSOA_FJ"_s)
        return tela_.PessoaFJ;
    if (c == u"CGCCPF"_s)
        return tela_.CgcCpf;
    if (c == u"INSCEST"_s)
        return tela_.InscEstCI;
    return {};
}

QString TImpressaoLancamento::FDescricaoPrazo(TSQLConnection* Conexao, const QString& CodPrazo)
{
    // An order without a term prints as "PARCELADO", and no query is run.
    if (CodPrazo.trimmed().isEmpty())
        return u"PARCELADO"_s;
    return TCondpagDaoImpl(Conexao).DescricaoPrazo(CodPrazo).toString();
}

double TImpressaoLancamento::FTotalDescontosItens(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido)
{
    return TPedidoiDaoImpl(Conexao).TotalDescontosItens(CodEmpresa, TipoPedido, CodPedido);
}

// A failure here reaches the caller; PIncrementaVezesImpresso does the same update for callers
// that must not be stopped by it.
void TImpressaoLancamento::AtualizaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido,
                                                 const QString& CodCliente)
{
    TPedidocDaoImpl(Conexao).IncrementaVezesImpresso(CodEmpresa, TipoPedido, CodPedido, CodCliente);
}

void TImpressaoLancamento::PIncrementaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& TipoPedido, const QString& CodPedido,
                                                    const QString& CodCliente)
{
    try {
        AtualizaVezesImpresso(Conexao, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    } catch (const std::exception&) {
        // Counting the prints never stops one.
    }
}
