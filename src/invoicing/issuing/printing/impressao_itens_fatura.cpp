// The item area of an invoice on its pre-printed form: the layout's item
// rows printed once per item into a fixed number of lines, with the pending
// description lines, the subtotals by tax group, the discount line and the
// observation.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/issuing/printing/consultas_impressao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/prodcliente_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"
#include "refdata/grades/subgrade_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

// ---- output inside the item area ---------------------------------------------

// The next pending description line, once per printed line, before a text
// at or right of its column.
void TImpressaoFatura::pendente(int Coluna)
{
    // A pending line waits when one has already gone out on this printed line, when none is
    // queued, when no column is set, or when the coming text lies to its left. With the
    // description at column 10, a field at column 5 does not release it, while one at 10 or 40
    // does, so the line is filled from left to right.
    if (!podePendente_ || pendentes_.isEmpty() || colunaPendente_ < 0 || Coluna < colunaPendente_)
        return;
    imprimir(pendentes_.takeFirst(), colunaPendente_, false);
    // Stays off until fimLinhaItem starts a new line; otherwise two description lines would land
    // on the same printed line.
    podePendente_ = false;
}

// Line ends inside the item area go through here rather than straight to imprimir, because this is
// where they are counted and where the next pending description line is allowed again.
void TImpressaoFatura::fimLinhaItem()
{
    // 1000 stands for a column right of the layout's fields, so a description line that no field
    // on this line has released still prints before the line closes.
    pendente(1000);
    imprimir(QString(), 0, true);
    // areaItens turns this count into the lines an item used beyond its first; a line end that
    // skipped it would push the rest of the form down.
    ++finsDeLinha_;
    podePendente_ = true;
}

// The pending description goes out first, then the text, and the line end is left to fimLinhaItem
// so that it is counted.
void TImpressaoFatura::textoItem(const QString& Texto, int Coluna, bool FimLinha)
{
    pendente(Coluna);
    imprimir(Texto, Coluna, false);
    if (FimLinha)
        fimLinhaItem();
}

// A text on a line of its own.
void TImpressaoFatura::linhaPropria(const QString& Texto, int Coluna)
{
    textoItem(Texto, Coluna, true);
}

// "SUB TOTAL" with the running sum of the item totals printed since the last
// one, under the last item total.
void TImpressaoFatura::subtotal()
{
    // Goes straight to imprimir, since areaItens has already emptied the pending lines when it
    // asks for a subtotal; only the line end passes through the counter.
    imprimir(u"SUB TOTAL"_s, colunaSubtotalICMS_, false);
    // Without a mask the sum prints in general format with up to 15 significant digits and a
    // decimal comma, so 1234.5 gives "1234,5".
    const QString valor = mascaraSubtotal_.isEmpty() ? QString::number(somaSubtotal_, 'g', 15).replace(u'.', u',')
                                                     : formata(mascaraSubtotal_, somaSubtotal_).trimmed();
    // Padding lines the sum up on the right with the item totals above it. A sum longer than the
    // width is not cut, and a width of 0 or less prints it as it is.
    imprimir(tamanhoSubtotal_ > 0 ? valor.rightJustified(tamanhoSubtotal_, u' ') : valor, colunaSubtotal_, false);
    fimLinhaItem();
    somaSubtotal_ = 0;
}

// "DESCONTO: " and the discounts of the items printed so far, at the column
// of the layout's "Desconto % Total" (no text without it); the discounts are
// cleared either way.
void TImpressaoFatura::linhaDesconto(bool ComSaltos, int Usadas)
{
    // Two separate sources: descontoValor_ is the order's percentage discount, gathered by
    // areaItens for each item, and descontoItens_ holds the items' own discounts, gathered only
    // while totals print net.
    const double total = descontoValor_ + descontoItens_;
    if (total > 0 && colunaDesconto_ >= 1) {
        imprimir(u"DESCONTO: "_s + formata(u"###,###,##0.00"_s, total).trimmed().rightJustified(14, u' '),
                 colunaDesconto_, false);
        ultimoDesconto_ = total;
    } else if (total > 0) {
        ultimoDesconto_ = total;
    }
    descontoValor_ = 0;
    descontoItens_ = 0;
    // Fills the area down to its fixed height, so that what follows meets its place on the
    // pre-printed form. With an area of 20 lines, 5 items and 3 extra lines, Usadas is 8 and 12
    // lines are fed.
    if (ComSaltos)
        saltar(areaItens_ - Usadas);
}

// ---- the area ------------------------------------------------------------------

void TImpressaoFatura::areaItens(int& Indice)
{
    const QList<TLinhaTabulacao>& linhas = leiaute_.Impressas();
    // The first item row's line value places the whole area; the line values of the other item
    // rows serve only as feeds inside some of the fields.
    saltar(linhas[Indice].GetLinha());
    descritores_.clear();
    rotuloSeries_.clear();
    // Takes the unbroken run of item rows and leaves Indice on the first row after it, where the
    // caller's walk through the layout goes on. The series caption is picked up here because its
    // field needs it for each item.
    for (; Indice < linhas.size() && linhas[Indice].EhDadoProduto(); ++Indice) {
        descritores_ << linhas[Indice];
        if (linhas[Indice].GetNome() == u"Número de Séries"_s)
            rotuloSeries_ = linhas[Indice].GetRotulo();
    }

    TSQLQuery& itens = conjuntos_.Conjunto(u"NfSaidI"_s);
    TProdutoDaoImpl produtos(m_.Conexao());
    TCompprodDaoImpl filiaisProduto(m_.Conexao());
    const double descontoPerc = m_.Numero(u"DescontoPerc"_s);
    int impressos = 0, extras = 0;
    QSet<QString> gradesImpressas;
    // The bound counts printed items, not paper lines. Lines beyond an item's first are gathered
    // in extras and shorten the closing feed. The loop starts from the row where the data set
    // already stands.
    while (impressos < areaItens_ && !itens.Eof()) {
        // Has to come before any field of the row is read: it lays the merged values of a row of
        // grades over NfSaidI, and the product, branch and description lookups below already use
        // them.
        sobreporGrades(gradesImpressas);
        const QString codProd = conjuntos_.Campo(u"NfSaidI"_s, u"CODPROD"_s);
        produtos.AbreProduto(conjuntos_.Conjunto(u"Produto"_s), codProd);
        filiaisProduto.AbreCompprod(conjuntos_.Conjunto(u"CompProd"_s), codEmpresa_, codProd,
                                    conjuntos_.Campo(u"NfSaidI"_s, u"CODGRADE"_s));
        prdNCadAchado_ = abrirDescricaoLivre();
        // Pending lines, their column and the line count belong to one item; left over from the
        // previous one, they would print its description under this item.
        permutaItem_.clear();
        pendentes_.clear();
        colunaPendente_ = -1;
        podePendente_ = true;
        finsDeLinha_ = 0;
        for (int c = 0; c < descritores_.size(); ++c)
            campoItem(descritores_[c], c == descritores_.size() - 1);
        // Description lines left after the last field get lines of their own, one for each pass.
        // If a description has three parts, the first prints beside the fields and the last field
        // ends the line, two passes follow and the item counts three line ends.
        while (!pendentes_.isEmpty())
            fimLinhaItem();
        ++impressos;
        // The first line end is the item's own line, so three line ends add 2 to extras. The floor
        // of 0 covers an item whose fields ended no line.
        extras += qMax(0, finsDeLinha_ - 1);

        // Read while the merged grades are still laid over the row, so that the discount covers
        // the whole printed row. The order's percentage applies after the item's own discount: 10
        // units at 5.00 less 0.50 give a base of 45.00.
        const double quantidade = conjuntos_.CampoReal(u"NfSaidI"_s, u"QUANTIDADE"_s);
        const double liquido = conjuntos_.CampoReal(u"NfSaidI"_s, u"PRECOUNIT"_s) -
                               conjuntos_.CampoReal(u"NfSaidI"_s, u"DESCONTOVLR"_s);
        descontoValor_ += TFuncoes::CalcularPercentual(quantidade * liquido, descontoPerc);

        // The overlay and the merged serial numbers belong to the row just printed and are dropped
        // before the cursor moves; otherwise the next item would show them.
        conjuntos_.Descobrir(u"NfSaidI"_s);
        seriesLinha_.reset();
        itens.Next();
        // Runs before the subtotal test, so that the end-of-data check and the tax group
        // comparison see the next row that will really print, not a grade already merged into an
        // earlier one.
        pularGradesImpressas(gradesImpressas);
        if (subtotalICMS_) {
            // The group ends with the page's last row when the next page
            // starts another one (or has none): its subtotal closes this
            // page, in the line the billing kept for it.
            const bool fimUltimaPagina = itens.Eof() && pagina_ >= paginas_;
            const bool grupoFechaPagina =
                itens.Eof() && !fimUltimaPagina && chaveTributoPaginaSeguinte() != chaveAtual_;
            // A subtotal is due when the next row has another tax group, when the last page runs
            // out of rows, or when the next page opens with another group. A group that continues
            // on the next page gets none here, and its sum carries on.
            if ((!itens.Eof() && chaveTributo() != chaveAtual_) || fimUltimaPagina || grupoFechaPagina) {
                // The item's own line ends are already in extras; starting again from 0 adds only
                // those of the subtotal.
                finsDeLinha_ = 0;
                subtotal();
                extras += finsDeLinha_;
                if (!itens.Eof())
                    chaveAtual_ = chaveTributo();
            }
        }
    }

    const QString observacao = m_.Textos().ObservacaoImpressa();
    const int colunaObs = m_.Textos().ColunaObservacao();
    // With room left, the discount line comes first and is followed by the feed to the end of the
    // area, then by the observation. Items and extra lines together are the lines already used.
    if (impressos < areaItens_) {
        linhaDesconto(true, impressos + extras);
        if (instalacao::DozeLinhasAposItens())
            saltar(12);
        if (!observacao.trimmed().isEmpty())
            imprimir(observacao, colunaObs, true);
        return;
    }
    if (instalacao::DozeLinhasAposItens())
        saltar(12);
    if (!observacao.trimmed().isEmpty())
        imprimir(observacao, colunaObs, true);
    // In a full area nothing is left to feed. A single invoice spread over pages holds its
    // discount back until the last page, and the sums go on growing meanwhile because
    // linhaDesconto is what clears them.
    if (!notaUnica_ || pagina_ >= paginas_)
        linhaDesconto(false, 0);
}

// The item's free description (PRDNCAD of the order line), if any.
bool TImpressaoFatura::abrirDescricaoLivre(const QString& Itens)
{
    // The product and item id are taken from the data set named by Itens, so the same lookup
    // serves callers that walk another set of items.
    TPrdncadDao(m_.Conexao())
        .AbreDescricaoItem(conjuntos_.Conjunto(u"PrdNCad"_s), codEmpresa_, TMotorFatura::TipoPedidoNota, numOrdem_,
                           conjuntos_.Campo(Itens, u"CODPROD"_s),
                           static_cast<int>(conjuntos_.CampoReal(Itens, u"ID_ITEM"_s)));
    TSQLQuery& q = conjuntos_.Conjunto(u"PrdNCad"_s);
    return q.Active() && !q.Eof();
}

// An item row of TIPO "A": the entry form's data set named by TABELA,
// positioned by the key data set's CAMPOCHAVE.
QString TImpressaoFatura::valorTabelaItem(const TLinhaTabulacao& Campo)
{
    // The layout names the table, so the name is looked up among the print's own data sets; an
    // unknown one stops the print with a message naming the field.
    TSQLQuery* dados = conjuntos_.Procurar(Campo.GetTabela());
    if (!dados)
        throw Exception(u"Campo "_s + Campo.GetNome() + u":\r"_s + u"A tabela "_s + Campo.GetTabela() +
                        u" não foi localizada."_s);
    const QString tabelaChave = Campo.GetTabelaChave().trimmed();
    if (!tabelaChave.isEmpty()) {
        TSQLQuery* chave = conjuntos_.Procurar(tabelaChave);
        if (!chave)
            throw Exception(u"Campo "_s + Campo.GetNome() + u":\r"_s + u"A tabela-chave "_s + Campo.GetTabelaChave() +
                            u" não foi localizada."_s);
        // One column name serves both sides: its value is read from the key data set and searched
        // for in the target. A missing column or row gives a blank, so the field never shows
        // whichever record the target happened to stand on.
        const QString campoChave = Campo.GetCampoChave().trimmed();
        const QString valorChave = conjuntos_.Campo(tabelaChave, campoChave);
        if (!dados->FindField(campoChave) || !TConjuntosTabulacao::Localizar(*dados, campoChave, valorChave))
            return {};
    }
    QString valor = conjuntos_.Campo(Campo.GetTabela(), Campo.GetCampo().trimmed());
    valor = formatoTabulacao::CortaTamanho(valor, Campo.GetTamanho());
    // With decimals set, the cut text is read back as a number and formatted again with that many
    // decimals.
    if (Campo.GetDecimais() != 0)
        valor = releitura(valor, CasasDecimais(Campo.GetDecimais()), Campo.GetTamanho());
    return valor;
}

void TImpressaoFatura::campoItem(const TLinhaTabulacao& Campo, bool Ultimo)
{
    if (Campo.EhArquivo()) {
        textoItem(valorTabelaItem(Campo), Campo.GetColuna(), Ultimo);
        return;
    }
    // A table field that comes last always ends the line. A named field does so only if
    // FTerminaLinhaItem agrees, because some of them manage their own line ends.
    campoNomeadoItem(Campo, Ultimo && TLinhasFormularioFatura::FTerminaLinhaItem(Campo));
}

// Picks the rendering by the layout row's name, some names compared exactly and others in upper
// case. A name that matches no branch prints nothing and ends no line. Branches that pass false to
// textoItem leave the line open whatever Fim says.
void TImpressaoFatura::campoNomeadoItem(const TLinhaTabulacao& Campo, bool Fim)
{
    const QString nome = Campo.GetNome();
    const QString maiusculo = nome.toUpper();
    const int coluna = Campo.GetColuna();
    const int tamanho = Campo.GetTamanho();
    const int decimais = Campo.GetDecimais();
    const QString mascara = decimais != 0 ? CasasDecimais(decimais) : QString();
    auto item = [this](const char* c) { return conjuntos_.Campo(u"NfSaidI"_s, QString::fromLatin1(c)); };
    auto itemReal = [this](const char* c) { return conjuntos_.CampoReal(u"NfSaidI"_s, QString::fromLatin1(c)); };
    auto produto = [this](const char* c) { return conjuntos_.Campo(u"Produto"_s, QString::fromLatin1(c)); };
    auto livre = [this](const char* c) { return conjuntos_.Campo(u"PrdNCad"_s, QString::fromLatin1(c)); };
    const QString codProd = item("CODPROD");
    const double quantidade = itemReal("QUANTIDADE");
    const double preco = itemReal("PRECOUNIT");
    const double desconto = itemReal("DESCONTOVLR");
    const auto parafat = m_.Parametros()->RetornaParafat();

    if (nome == u"Valor Total"_s || nome == u"Total Item"_s) {
        double valor = quantidade * preco;
        // With net totals the item's discount leaves the printed total and is kept for the
        // discount line: 10 units at 5.00 less 0.50 print 45.00 and add 5.00 to descontoItens_.
        if (totalLiquido_) {
            valor = quantidade * (preco - desconto);
            descontoItens_ += quantidade * desconto;
        }
        const QString texto = renderiza(valor, mascara, tamanho);
        // The subtotal adds up the totals as printed, not the raw products, so it agrees with the
        // column above it. With two decimals, two totals of 10.004 print as 10,00 each and add up
        // to 20,00. Thousands dots are removed before the text is read as a number.
        QString lido = texto.trimmed();
        lido.remove(u'.');
        somaSubtotal_ += lido.isEmpty() ? 0 : FValorTexto(lido);
        // subtotal() has no layout row of its own and borrows the mask, width and column of the
        // last item total.
        mascaraSubtotal_ = mascara;
        tamanhoSubtotal_ = tamanho;
        colunaSubtotal_ = coluna;
        textoItem(texto, coluna, Fim);
    } else if (nome == u"Total Desconto Item"_s || nome == u"Desconto Valor -> %"_s) {
        // The second name shows the discount as a percentage of the unit price, 0.50 on 5.00
        // giving 10; a price of 0 gives 0 instead of a division by zero.
        const double valor = nome == u"Total Desconto Item"_s ? quantidade * desconto
                                                               : (preco != 0 ? desconto / preco * 100 : 0);
        QString t = formata(u"########0.00"_s, valor).trimmed();
        if (tamanho != 0)
            t = formatoTabulacao::CortaTamanho(t, tamanho);
        textoItem(releitura(t, mascara, qAbs(tamanho)), coluna, Fim);
    } else if (nome == u"Descrição Avulsa 1"_s) {
        // A product that is not a typed-in one shows its registered description. A typed-in one
        // shows the first line of its free description, and without one the field only closes the
        // line if it is the last.
        if (!TLinhasFormularioFatura::FProdutoDigitado(codProd))
            textoItem(formatoTabulacao::CortaTamanho(produto("DESCRICAO"), tamanho), coluna, Fim);
        else if (prdNCadAchado_)
            textoItem(formatoTabulacao::CortaTamanho(livre("LINHA1"), tamanho), coluna, Fim);
        else if (Fim)
            fimLinhaItem();
    } else if (nome == u"Descrição Avulsa 2"_s || nome == u"Descrição Avulsa 3"_s) {
        // The second line always closes the item's current line, even when it has no text. The
        // third needs no such step, since linhaPropria has already ended the line of the second.
        if (nome == u"Descrição Avulsa 2"_s)
            fimLinhaItem();
        if (TLinhasFormularioFatura::FProdutoDigitado(codProd) && prdNCadAchado_) {
            const QString t = formatoTabulacao::CortaTamanho(
                livre(nome == u"Descrição Avulsa 2"_s ? "LINHA2" : "LINHA3"), tamanho);
            if (!t.isEmpty())
                linhaPropria(t, coluna);
        }
    } else if (maiusculo == u"DESCRICAO AVULSA"_s) {
        const QString texto = TLinhasFormularioFatura::FTextoDescricaoAvulsa(
            prdNCadAchado_ ? &conjuntos_.Conjunto(u"PrdNCad"_s) : nullptr, produto("DESCRICAO"));
        // Laid as the billing counted the item's lines.
        QStringList partes;
        for (const QString& l : TLinhasFormularioFatura::FLinhasDescricaoAvulsa(texto, tamanho))
            if (!l.trimmed().isEmpty())
                partes << l.trimmed();
        // Only the first part prints now, at this column. The others wait in the queue and go out
        // one for each printed line, beside later fields or on lines of their own.
        pendentes_ = partes;
        colunaPendente_ = coluna;
        pendente(coluna);
    } else if (maiusculo == u"DESCRICAO ALTERADA"_s || maiusculo == u"REFERENCIA ALTERADA"_s) {
        textoItem(produto(maiusculo == u"DESCRICAO ALTERADA"_s ? "DESCRICAO" : "REFERENCIA"), coluna, false);
    } else if (nome == u"Valor Unitario"_s) {
        textoItem(renderiza(unitarioLiquido_ ? preco - desconto : preco, CasasDecimais(decimais), tamanho), coluna,
                  Fim);
    } else if (nome == u"Embalagem Várias Un"_s) {
        QString t = produto("EMBALAGEM");
        const QString unidade = item("UNIDADESAIDA").trimmed();
        // The product's packaging text holds only for its usual unit. An item sold in another unit
        // shows that unit's description, and a blank item unit keeps the packaging.
        if (!unidade.isEmpty() && unidade != produto("UNIDADESAIDA").trimmed()) {
            TUnidadesDao(m_.Conexao()).AbreUnidade(conjuntos_.Conjunto(u"Unidades"_s), unidade);
            t = conjuntos_.Campo(u"Unidades"_s, u"DESCRICAO"_s).trimmed();
        }
        textoItem(formatoTabulacao::CortaTamanho(t, tamanho), coluna, Fim);
    } else if (nome == u"Lote Simples"_s || nome == u"Lote Simples/Quant."_s) {
        const QString t = textoLotes(nome == u"Lote Simples/Quant."_s);
        if (!t.isEmpty()) {
            // The feeds happen only when there are lots to print, so an item without lots uses no
            // extra lines.
            for (int i = 0; i < Campo.GetLinha(); ++i)
                fimLinhaItem();
            textoItem(t, coluna, Fim);
        } else if (Fim) {
            fimLinhaItem();
        }
    } else if (nome == u"Número de Lote"_s) {
        TSQLQuery lotes(m_.Conexao()), baixas(m_.Conexao());
        QStringList linhas = FTextoLotes(numOrdem_, codProd, tpOperacao_, false, lotes, baixas, 2, false);
        linhas.removeAll(QString());
        for (int l = 0; l < linhas.size(); ++l) {
            // The caption is 8 characters long and prints only before the first line; starting
            // each line of lots 8 columns further right keeps them aligned. With the field at
            // column 10, the lots start at 18.
            if (l == 0)
                imprimir(u"Lotes.: "_s, coluna, false);
            textoItem(linhas[l], coluna + 8, true);
        }
    } else if (nome == u"Número de Séries"_s) {
        // For a row of merged grades, sobreporGrades has already gathered the serial numbers of
        // all its grades; asking by this item's id would bring only those of one.
        const QString series = seriesLinha_ ? *seriesLinha_
                                            : m_.Estoque().FRetSeries(codProd, static_cast<int>(itemReal("ID_ITEM")));
        if (series.isEmpty()) {
            fimLinhaItem();
        } else {
            for (int i = 0; i < Campo.GetLinha(); ++i)
                fimLinhaItem();
            for (const QString& linha : TLinhasFormularioFatura::FLinhasTextoSeries(rotuloSeries_, series, tamanho))
                linhaPropria(linha, coluna);
        }
    } else if (maiusculo == u"PERMUTA"_s) {
        TFormulariosFatura formularios(m_);
        permutaItem_ = formularios.FRetPermuta(codProd);
        if (!permutaItem_.isEmpty())
            linhaPropria(u"Permuta..: "_s + permutaItem_, coluna);
    } else if (maiusculo == u"TOTAL PERMUTA"_s) {
        // These feeds come before the exchange is looked up, so they move the paper even for an
        // item that has none.
        for (int i = 0; i < Campo.GetLinha(); ++i)
            fimLinhaItem();
        TFormulariosFatura formularios(m_);
        if (!formularios.FRetPermuta(codProd).isEmpty())
            linhaPropria(u"TOTAL PERMUTA: "_s + formata(u"###,###,###0.00"_s, formularios.TotalPermuta()).trimmed(),
                         coluna);
    } else if (maiusculo == u"GRADE"_s) {
        for (int i = 0; i < Campo.GetLinha(); ++i)
            fimLinhaItem();
        textoItem(descricaoGrade(), coluna, false);
    } else if (nome == u"Código Especial"_s) {
        // An operation of the health system prints the product's reference.
        if (!usaSusNF_)
            usaSusNF_ = digEmNf::UsaSusNF(m_.Conexao(), m_.CdOperc() ? m_.CdOperc()->GetCodoper() : QString())
                            .value_or(QString())
                            .trimmed() == u"S"_s;
        // Padded to the field's width but not cut, so a longer code runs past it; a negative width
        // counts as 0.
        textoItem(produto(*usaSusNF_ ? "REFERENCIA" : "CODPROD").trimmed().leftJustified(qMax(0, tamanho), u' '),
                  coluna, false);
    } else if (nome == u"Codigo Especifico Pr"_s || nome == u"Descricao Especifica"_s) {
        const auto paratlm = m_.Parametros()->RetornaParatlm();
        const bool entregaFutura = paratlm && MarcaSim(paratlm->GetControleentregafutura());
        QString t;
        if (nome == u"Descricao Especifica"_s && entregaFutura) {
            t = descricaoGrupo();
        } else {
            const bool referencia = nome == u"Codigo Especifico Pr"_s;
            QString doCliente;
            // The customer's own entry comes first, then the one for its class, keyed as "CLCLI"
            // plus the class code, such as "CLCLI05" for class 05. The first one with text wins,
            // and the product's own code or description is the last resort.
            for (const QString& status : {conjuntos_.Campo(u"Cliente"_s, u"CODCLIENTE"_s),
                                          u"CLCLI"_s + conjuntos_.Campo(u"Cliente"_s, u"CODCLASCLI"_s)}) {
                TProdclienteDao(m_.Conexao()).AbreDoCliente(conjuntos_.Conjunto(u"ProdCliente"_s), codProd, status);
                doCliente = conjuntos_.Campo(u"ProdCliente"_s,
                                             referencia ? u"REFERENCIA_NO_CLIENTE"_s : u"DESCRICAO_NO_CLIENTE"_s);
                if (!doCliente.isEmpty())
                    break;
            }
            t = !doCliente.isEmpty() ? doCliente : produto(referencia ? "CODPROD" : "DESCRICAO");
        }
        t = formatoTabulacao::CortaTamanho(t, tamanho).trimmed();
        textoItem(t.leftJustified(qMax(0, tamanho), u' '), coluna, false);
    } else if (maiusculo == u"ANVISA"_s) {
        // Leaves before the feeds below, so with the parameter off the field takes no lines at
        // all.
        if (!parafat || !MarcaSim(parafat->GetUsaanvisa()))
            return;
        QString t = TLinhasFormularioFatura::FTextoAnvisa(
            {produto("CAMPOLIVRE1"), produto("CAMPOLIVRE2"), produto("CAMPOLIVRE3"), produto("CAMPOLIVRE4")});
        // QString::left returns the whole text for a negative length; the test makes a width of 0
        // or less print nothing.
        t = tamanho > 0 ? t.left(tamanho) : QString();
        for (int i = 0; i < Campo.GetLinha(); ++i)
            fimLinhaItem();
        if (!t.isEmpty())
            linhaPropria(t, coluna);
    }
}

// The lots of the item's product on the order in one line, after them the
// lots of a kit's components when the branch sells kits, cut at 136.
QString TImpressaoFatura::textoLotes(bool Quantidades)
{
    const QString codProd = conjuntos_.Campo(u"NfSaidI"_s, u"CODPROD"_s);
    TSQLQuery lotes(m_.Conexao()), baixas(m_.Conexao());
    QStringList linhas = FTextoLotes(numOrdem_, codProd, tpOperacao_, true, lotes, baixas, 2, !Quantidades);
    linhas.removeAll(QString());
    // Lots of kit components are only added after a lot of the product itself; without one the
    // text stays empty, and the caller prints no lot line.
    if (linhas.isEmpty())
        return {};
    QString texto = linhas.constFirst();
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (parafat && MarcaSim(parafat->GetUsakit())) {
        TBaixanfDao(m_.Conexao())
            .AbreComponentesDoKit(conjuntos_.Conjunto(u"BaixaNF"_s), codEmpresa_, TMotorFatura::TipoPedidoNota,
                                  numOrdem_, codProd);
        TSQLQuery& kit = conjuntos_.Conjunto(u"BaixaNF"_s);
        for (kit.First(); !kit.Eof(); kit.Next())
            if (const QString lote = kit.FieldByName(u"LOTE"_s).AsString(); !lote.trimmed().isEmpty())
                texto += u" / "_s + lote;
        // The cut applies only on this path; without kits the line is returned at its full length.
        texto = texto.left(136);
    }
    return texto;
}

// The group description of the item's product under future-delivery
// control: group, sub-group and, for a subdivided grade, its two divisions.
QString TImpressaoFatura::descricaoGrupo()
{
    QString t;
    QVariant subgrupo;
    if (!TConsultasImpressaoFatura(m_.Conexao())
             .LeGrupoDoProduto(conjuntos_.Campo(u"NfSaidI"_s, u"CODPROD"_s), t, subgrupo))
        return {};
    // A product without a sub-group keeps the group text alone, with no dangling separator.
    if (subgrupo.isValid())
        t += u" - "_s + subgrupo.toString();
    // Grade type 3 joins two division codes in one, the first two characters and the rest: "0102"
    // looks up "01" in division 1 and "02" in division 2, joined with a slash.
    if (conjuntos_.Campo(u"Produto"_s, u"GRADE"_s).trimmed() == u"3"_s) {
        const QString grade = conjuntos_.Campo(u"NfSaidI"_s, u"CODGRADE"_s);
        auto sub = [this](int Divisao, const QString& Codigo) {
            return grades::TSubgradeDaoImpl(m_.Conexao()).DescricaoSubgrade(Divisao, Codigo);
        };
        t += u" - "_s + sub(1, grade.left(2)) + u'/' + sub(2, grade.mid(2));
    }
    return t;
}

// The grade text of the item: "GRADE PADRAO" for a product without grades,
// the grade's description, or the two divisions of a subdivided grade.
QString TImpressaoFatura::descricaoGrade()
{
    // toInt gives 0 for a blank or non-numeric type, so such a product also prints as one without
    // grades.
    const int tipo = conjuntos_.Campo(u"Produto"_s, u"GRADE"_s).trimmed().toInt();
    if (tipo == 0)
        return u"GRADE PADRAO"_s;
    const QString grade = conjuntos_.Campo(u"NfSaidI"_s, u"CODGRADE"_s);
    if (tipo == 3)
        return grades::TSubgradeDaoImpl(m_.Conexao()).DescricaoDivisoes(grade.left(2), grade.mid(2, 2));
    return grades::TGradeDaoImpl(m_.Conexao()).DescricaoImpressao(grade);
}

void TImpressaoFatura::PImprimeItensKit(int Coluna, const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodKit)
{
    TSQLQuery q(m_.Conexao());
    TConsultasImpressaoFatura(m_.Conexao()).AbreComponentesKit(q, CodEmpresa, TipoPedido, CodPedido, CodKit);
    // Walks from the row the query opens on, and a kit without components prints nothing. Each
    // line goes straight to imprimir, so these line ends are not in finsDeLinha_ and a caller has
    // to allow for them itself.
    for (; !q.Eof(); q.Next())
        imprimir(u"- "_s + FAlinhaEsquerda(q.FieldByName(u"DESCRICAO"_s).AsString(), 50) + u' '
                     + FDireitaPreenchida(formata(u"#,#00.00"_s, q.FieldByName(u"QUANTIDADE"_s).AsFloat()), 7)
                     + u' ' + FAlinhaEsquerda(q.FieldByName(u"UNIDADESAIDA"_s).AsString(), 3),
                 Coluna, true);
}
