// The block of service lines inside an invoice form, laid out by

#include "printing/layouts/consultas_impressao_nf.h"
// TABULASERVICO: built in memory line by line, then printed at the column
// of the invoice layout's "Serviços" row.
#include "printing/layouts/dm_imprime_nf.h"

#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/arredondamento.h"
#include "core/texto/rotinas_numero.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"

#include <QLocale>

namespace {

const QString kTabelaItensServico = QStringLiteral("NFSaidISrv");

}  // namespace

// Working state of one call: the text lines being composed, the page position that decides on
// asterisks, and the sums that the computed layout rows print.
struct TDmImprimeNF::BlocoServico {
    QStringList Linhas;
    int Pagina = 1;
    int Paginas = 1;
    // running sums of the page
    double Total = 0;
    double Bruto = 0;
    double Desconto = 0;
    double Iss = 0;
    // Unlike the sums above, this is overwritten for each service line and holds only the current
    // one.
    double TotalItem = 0;
};

namespace {

// "#,##0." with the decimals, right-aligned in Largura characters.
QString formataValorServico(int Largura, int Decimais, double Valor)
{
    // The negative width asks for right alignment. Two decimals build the mask #,##0.00, and a
    // negative count is treated as zero.
    return formatoTabulacao::AjustaTamanho(
        formatarMascara(QStringLiteral("#,##0.") + QString(qMax(0, Decimais), QLatin1Char('0')), Valor), -Largura);
}

}  // namespace

// Composes the block in memory because layout rows may write to its lines in any order, then
// prints it from top to bottom. Item rows are placed while the sums grow and total rows only after
// the last item. Layout errors are thrown before the first line is printed. TotalServicosNota is
// both input and output: to accumulate over pages, the caller must pass the same variable for each
// page and start it at zero.
void TDmImprimeNF::PImprimeServicos(int Coluna, double& TotalServicosNota, bool GeraNotaUnica, int Paginas,
                                    int Pagina, int Linhas)
{
    BlocoServico bloco;
    // The number of lines is fixed here and colocar does not extend it; a negative count becomes
    // zero, and then any field placed throws.
    bloco.Linhas = QStringList(qMax(0, Linhas), QString());
    bloco.Pagina = Pagina;
    bloco.Paginas = Paginas;

    // The size column of this row holds the zero-based block line of the first item, so there is
    // no usable default when it is absent.
    const TLinhaTabulacao* inicial = leiauteServico_.Linha(QStringLiteral("LinhaInicialItens"));
    if (!inicial)
        throw Exception(QStringLiteral("Não localizou o campo \"LinhaInicialItens\" do tabulador de Serviços de "
                                       "NF.\rNão será possível gerar esta Nota Fiscal."));

    const TLinhaTabulacao* ordemRow = leiaute_.Linha(tabulacao::OrdemImpressao);
    const int ordem = ordemRow ? ordemRow->GetTamanho() : -1;
    // The page number goes into the query only when one invoice spans the pages; otherwise 0 is
    // passed.
    abrir(kTabelaItensServico,
          TConsultasImpressaoNF::ItensDaPagina(texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")),
                                               texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF")),
                                               texto(QStringLiteral("NFSaidC"), QStringLiteral("SERIE")), ordem == 2, true,
                                               filtroServicos(true), GeraNotaUnica ? Pagina : 0, ordem));

    const TLinhaTabulacao* totalServicos = nullptr;
    for (const TLinhaTabulacao& l : leiauteServico_.Todas())
        if (l.GetNome() == QLatin1String("Total Servicos") && l.GetTipo().trimmed() == QLatin1String("M")) {
            totalServicos = &l;
            break;
        }
    // The invoice total is carried from page to page only if the layout has a computed Total
    // Servicos row marked for asterisks before the last page. In that case the last page is the
    // one that shows the amount, so it needs the sum of them all.
    const bool correPaginas = totalServicos && MarcaSim(totalServicos->GetAsteriscosSeNaoUltPagina());

    // Writes a text over a block line at the row's zero-based column. Fields may arrive in any
    // column order, and a later one overwrites an earlier one where they overlap.
    auto colocar = [&](const TLinhaTabulacao& Linha, const QString& Texto, int L) {
        if (L >= bloco.Linhas.size() || L < 0)
            throw Exception(QStringLiteral("Foi ultrapassado o número de linhas reservadas ao serviço na impressão "
                                           "de nota fiscal.\rSua tabulação de serviços está configurada para até ")
                            + QString::number(bloco.Linhas.size() - 1) + QStringLiteral(" itens.")
                            + QStringLiteral("\r") + QStringLiteral("Dúvidas procure o suporte."));
        const int offset = Linha.GetColuna();
        QString& linha = bloco.Linhas[L];
        // Anything other than N, a blank included, hides the value on pages before the last. The
        // asterisks match the text's length, so the columns do not shift.
        const bool comAsteriscos = Linha.GetAsteriscosSeNaoUltPagina().trimmed() != QLatin1String("N")
                                   && bloco.Pagina < bloco.Paginas;
        const QString valor = comAsteriscos ? QString(Texto.size(), QLatin1Char('*')) : Texto;
        // Pads first so that the replacement has characters to replace: 5 characters at column 10
        // of an empty line extend it to 15, then positions 10 to 14 are overwritten.
        if (linha.size() < offset + valor.size())
            linha = linha.leftJustified(offset + valor.size(), QLatin1Char(' '));
        linha.replace(offset, valor.size(), valor);
    };

    // Resolves one layout row to text and places it. Rows of type M are computed from the block's
    // sums or the product description; the others read a field of an open dataset, moved first to
    // the matching record when the row names a key table.
    auto colocarCampo = [&](const TLinhaTabulacao& Linha, int L) {
        const int tamanho = Linha.GetTamanho();
        const int decimais = Linha.GetDecimais();
        const QString rotulo = Linha.GetRotulo();
        // The row's own line is an offset from L: relative to the current item for item rows, and
        // to the top of the block for total rows, which pass 0.
        const int destino = L + Linha.GetLinha();
        if (Linha.GetTipo().trimmed() == QLatin1String("M")) {
            // Names are compared in upper case, so the layout's spelling may vary in case. A name
            // that matches no branch prints nothing and raises no error.
            const QString nome = Linha.GetNome().toUpper();
            auto valor = [&](double v) { return formataValorServico(tamanho, decimais, v); };
            if (TLinhaTabulacao::EhCampoLivre(nome))
                colocar(Linha, formatoTabulacao::AjustaTamanho(rotulo, tamanho), destino);
            else if (nome == QLatin1String("TOTAL ISS"))
                colocar(Linha, rotulo + valor(bloco.Iss), destino);
            else if (nome == QLatin1String("TOTAL ITEM"))
                colocar(Linha, rotulo + valor(bloco.TotalItem), destino);
            else if (nome == QLatin1String("TOTAL SERVICOS"))
                colocar(Linha, rotulo + valor(TotalServicosNota), destino);
            else if (nome == QLatin1String("TOTAL SERVICOS BRUTO"))
                colocar(Linha, valor(bloco.Bruto), destino);
            else if (nome == QLatin1String("TOTAL DESC SERVICO"))
                colocar(Linha, rotulo + valor(bloco.Desconto), destino);
            else if (nome == QLatin1String("TOTAL SERV SEM DESC"))
                colocar(Linha, rotulo + valor(real(kTabelaItensServico, QStringLiteral("QUANTIDADE"))
                                                  * real(kTabelaItensServico, QStringLiteral("PRECOUNIT"))),
                        destino);
            else if (nome == QLatin1String("DESCRICAO AVULSA")) {
                // The product's record in PrdNCad takes precedence: its free description if not
                // null, otherwise its three lines. Without such a record the description comes
                // from Produto, which the item loop has opened for the current line.
                QStringList fonte;
                const QString codProd = texto(kTabelaItensServico, QStringLiteral("CODPROD"));
                TClientDataSet& prdNCad = conjunto(QStringLiteral("PrdNCad"));
                if (localizar(prdNCad, QStringLiteral("CODPROD"), codProd)) {
                    TCampoMemoria* livre = prdNCad.FindField(QStringLiteral("DESCLIVRE"));
                    if (livre && !livre->IsNull())
                        fonte << texto(QStringLiteral("PrdNCad"), QStringLiteral("DESCLIVRE"));
                    else
                        fonte << texto(QStringLiteral("PrdNCad"), QStringLiteral("LINHA1"))
                              << texto(QStringLiteral("PrdNCad"), QStringLiteral("LINHA2"))
                              << texto(QStringLiteral("PrdNCad"), QStringLiteral("LINHA3"));
                } else {
                    fonte << texto(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"));
                }
                QString junto;
                for (const QString& l : fonte)
                    junto += l.trimmed();
                while (!junto.isEmpty() && junto.back().isSpace())
                    junto.chop(1);
                // The pieces are joined before wrapping, so breaks follow the layout width, or 40
                // when it is zero, and not the stored lines. The wrapped lines go downwards from
                // destino and count against the reserved lines.
                const QStringList linhas = formatoTabulacao::QuebraLinhas({junto}, tamanho == 0 ? 40 : tamanho);
                for (int i = 0; i < linhas.size(); ++i)
                    colocar(Linha, linhas[i], destino + i);
            }
            return;
        }
        QString tabela = Linha.GetTabela().trimmed();
        QString tabelaChave = Linha.GetTabelaChave().trimmed();
        const QString campoChave = Linha.GetCampoChave().trimmed();
        const QString campo = Linha.GetCampo().trimmed();
        // Keeps the name as the layout gives it, so error messages show what the user configured
        // and not the internal dataset name.
        const QString nomeTabela = tabela;
        // Layouts refer to the invoice items as NFSAIDI, but the service lines of this block live
        // in their own dataset, so both the table and the key table are redirected.
        if (tabela.toUpper() == QLatin1String("NFSAIDI"))
            tabela = kTabelaItensServico;
        if (tabelaChave.toUpper() == QLatin1String("NFSAIDI"))
            tabelaChave = kTabelaItensServico;
        TClientDataSet* dados = procurarConjunto(tabela);
        if (!dados)
            throw Exception(QStringLiteral("Não foi possível localizar a tabela \"%1\".\rVerifique a tabulação de "
                                           "serviços.")
                                .arg(nomeTabela));
        // Moves the source dataset to the record whose key field equals the same-named field in
        // the key table's current row. Without a key table the dataset is read wherever it
        // currently stands.
        if (!tabelaChave.isEmpty()) {
            TClientDataSet* chave = procurarConjunto(tabelaChave);
            if (!chave)
                throw Exception(QStringLiteral("Não foi possível localizar a tabela-chave \"%1\".\rVerifique a "
                                               "tabulação de serviços.")
                                    .arg(Linha.GetTabelaChave().trimmed()));
            if (!chave->FindField(campoChave))
                throw Exception(QStringLiteral("Não foi possível localizar o campo \"%1\" da tabela-chave \"%2\".\r"
                                               "Verifique a tabulação de serviços.")
                                    .arg(campoChave, Linha.GetTabelaChave().trimmed()));
            bool achou = false;
            try {
                achou = localizar(*dados, campoChave, texto(tabelaChave, campoChave));
            } catch (const std::exception&) {
                throw Exception(QStringLiteral("Não foi possível localizar o registro da tabela \"%1\" "
                                               "correspondente ao campo \"%2\" da tabela-chave \"%3\".\rVerifique a "
                                               "tabulação de serviços.")
                                    .arg(nomeTabela, campoChave, Linha.GetTabelaChave().trimmed()));
            }
            // A missing related record is not an error: the field is simply left out of the line.
            if (!achou)
                return;
        }
        TCampoMemoria* f = dados->FindField(campo);
        if (!f)
            throw Exception(QStringLiteral("Não foi possível localizar o campo \"%1\" da tabela \"%2\".\rVerifique a "
                                           "tabulação de serviços.")
                                .arg(campo, nomeTabela));
        const QString valorTexto = temLinha(*dados) ? texto(tabela, campo) : QString();
        try {
            QString formatado;
            // Zero decimals mark the field as text, printed as stored and fitted to the width. Any
            // other count requires a number, which is parsed and reformatted.
            if (decimais == 0) {
                formatado = formatoTabulacao::AjustaTamanho(valorTexto, tamanho);
            } else {
                double numero = 0;
                try {
                    numero = FValorTexto(valorTexto.trimmed());
                } catch (const std::exception&) {
                    throw Exception(QStringLiteral("\"%1\" não é um valor numérico válido.\rSe o campo não for "
                                                   "numérico, o número de decimais na tabulação deverá ser zero.")
                                        .arg(valorTexto));
                }
                formatado = formataValorServico(tamanho, decimais, numero);
            }
            colocar(Linha, formatado, destino);
        } catch (const std::exception& e) {
            // Adds the field and table to the message of whatever failed while formatting or
            // placing, including the numeric error raised just above.
            throw Exception(QStringLiteral("Erro ao imprimir o campo %1 da tabela %2:\r%3")
                                .arg(campo, nomeTabela, QString::fromUtf8(e.what())));
        }
    };

    const QList<TLinhaTabulacao> itens = leiauteServico_.ItensServico();
    const QList<TLinhaTabulacao> totais = leiauteServico_.TotaisServico();
    TClientDataSet& servicos = conjunto(kTabelaItensServico);
    int b = inicial->GetTamanho();
    for (servicos.First(); temLinha(servicos); servicos.Next()) {
        // Must come before the fields are placed, since layout rows and the loose description may
        // read the product of the current line.
        abrir(QStringLiteral("Produto"), TConsultasImpressaoNF::Produto(texto(kTabelaItensServico, QStringLiteral("CODPROD"))));
        // Rounds before adding, so the total agrees with the item amounts: two lines of 10.004 add
        // up to 20.00, whereas the raw sum would round to 20.01.
        bloco.TotalItem = FArredonda(2, real(kTabelaItensServico, QStringLiteral("TOTALRATEADO")));
        bloco.Total += bloco.TotalItem;
        bloco.Bruto += real(kTabelaItensServico, QStringLiteral("QUANTIDADE"))
                       * real(kTabelaItensServico, QStringLiteral("PRECOUNIT"));
        bloco.Desconto += real(kTabelaItensServico, QStringLiteral("DESCRATEADO"));
        // ALIQISS is a percentage applied to the rounded line amount: 5 on 200.00 adds 10. The
        // result itself is not rounded here.
        bloco.Iss += real(kTabelaItensServico, QStringLiteral("ALIQISS")) * bloco.TotalItem / 100;
        // When carrying over, a page that starts with 100 and has items worth 50 ends at 150;
        // otherwise the caller's value is replaced by this page's own 50. It is updated before the
        // item's fields are placed, so an item row printing it shows the sum so far.
        TotalServicosNota = correPaginas && GeraNotaUnica ? TotalServicosNota + bloco.TotalItem : bloco.Total;
        for (const TLinhaTabulacao& l : itens)
            colocarCampo(l, b);
        ++b;
    }
    // The loop leaves the dataset past its last row, so it is moved back for total rows that read
    // fields from the service lines. Those see the first line's values.
    servicos.First();
    for (const TLinhaTabulacao& l : totais)
        colocarCampo(l, 0);

    // Blank lines are sent as well, so the block keeps its reserved height however few items it
    // holds.
    for (const QString& linha : bloco.Linhas)
        imprimir(linha, Coluna, true);
}
