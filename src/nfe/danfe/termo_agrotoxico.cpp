/*
 * Produces the one-page statement that a buyer of agrochemicals signs about the empty packages of
 * an invoice. FPreparaTermo gathers the invoice, branch parameters, recipient and items into a
 * plain TTermoAgrotoxico, and FPaginas turns that structure into positioned boxes, texts and an
 * image without needing the database. FExportaPdf and PImprimir both go through FPaginas, so paper
 * and PDF share one layout. An empty Linhas list is the signal for "no statement" along the whole
 * path: it yields no page, and then nothing is exported or printed.
 */
#include "nfe/danfe/termo_agrotoxico.h"

#include "core/db/sql_connection.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "model/produto/cadastro/produto.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/danfe/formatos_danfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"

#include <QFile>


QString TTermoAgrotoxicoBO::FMascaraDocumento(const QString& CgcCpf, const QString& PessoaFJ)
{
    // The person type decides only whether a mask is applied; it is not passed on to the
    // formatter. Any other value, including an empty one or a lower-case "f", returns the document
    // as stored.
    if (PessoaFJ == QLatin1String("F") || PessoaFJ == QLatin1String("J"))
        return formatoBR::cpfCnpj(CgcCpf);
    return CgcCpf;
}

TTermoAgrotoxico TTermoAgrotoxicoBO::FPreparaTermo(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                   const QString& NumNF, const QString& Serie)
{
    TTermoAgrotoxico t;
    const std::shared_ptr<TNfsaidc> cab = TNfsaidcDao(Conexao).Busca(CodEmpresa, NumNF, Serie, false);
    // A missing invoice gives a term without lines, which the layout treats as nothing to produce.
    if (!cab)
        return t;
    t.NumNF = cab->GetNumnf();
    t.DtEmissao = cab->GetDt_emissao().date();
    // Parameters are optional: without them the logo path and the legal text stay empty, but the
    // page is still produced, because only Linhas decides that.
    if (const auto paranfe = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa)) {
        t.Logotipo = paranfe->GetLogotipo();
        t.Termo = paranfe->GetTermoagrotoxico();
    }
    if (const auto& filial = cab->GetFilial())
        t.RazaoSocial = filial->GetRazaosocial();
    // The series comes before the number here, the reverse of the Busca call above. Both are
    // QString, so the compiler would not notice a swap.
    if (const std::unique_ptr<TComplnf> c = TComplnfDao(Conexao).RetornarComplnf(CodEmpresa, Serie, NumNF)) {
        t.Nome = c->GetNome();
        t.PessoaFJ = c->GetPessoa_fj();
        t.CgcCpf = c->GetCgccpf();
        t.InscEst = c->GetInscest();
        t.Cep = c->GetCep();
        t.Bairro = c->GetBairro();
        t.Estado = c->GetEstado();
        t.Endereco = c->GetEndereco();
        t.Fone = c->GetFone();
        t.Email = c->GetEmail();
        // Without a city code, or with a code that is not found, Cidade stays empty and the label
        // is printed alone.
        if (!c->GetCodcidade().isEmpty())
            if (const std::unique_ptr<TCidades> cidade = TCidadesBO::get()->RetornaCidade(c->GetCodcidade()))
                t.Cidade = cidade->GetCidade();
    }
    if (const auto itens = TDanfeBO::FItensNota(Conexao, CodEmpresa, NumNF, Serie)) {
        for (int i = 0; i < itens->Count(); ++i) {
            const TNfsaidi* item = itens->Get(i);
            const std::shared_ptr<TProduto>& produto = item->GetProduto();
            // Items without a product, or whose product is not flagged "S", add no line. If none
            // qualifies, Linhas stays empty and no statement exists.
            if (!produto || produto->GetAgrotoxico() != QLatin1String("S"))
                continue;
            TLinhaTermoAgrotoxico linha;
            linha.Embalagem = produto->GetEmbalagem();
            linha.UnidadeSaida = produto->GetUnidadesaida();
            // The material code is used directly as the column index, so code 2 puts the quantity
            // in Quantidades[2], the "Vidro" column of FPaginas. A code outside 0 to 4 keeps the
            // row with zeros in the five columns, so the package is still listed.
            const int material = produto->GetTipomateremba();
            if (material >= 0 && material < 5)
                linha.Quantidades[material] = item->GetQuantidade();
            // One row per invoice item, without grouping: the same product on two items appears
            // twice.
            t.Linhas << linha;
        }
    }
    return t;
}

QList<TPaginaDanfe> TTermoAgrotoxicoBO::FPaginas(const TTermoAgrotoxico& Termo)
{
    if (Termo.Linhas.isEmpty())
        return {};
    TPaginaDanfe pagina;
    // Both helpers capture the page by reference and append to it, so elements are stored in the
    // order of the calls below.
    auto caixa = [&](double x, double y, double l, double a) {
        pagina.Elementos << TElementoDanfe{TElementoDanfe::Caixa, QRectF(x, y, l, a), {}, 0, false, 0, {}};
    };
    auto texto = [&](double x, double y, double l, double a, const QString& t, double pontos = 9, bool negrito = false,
                     int alinhamento = 0) {
        pagina.Elementos << TElementoDanfe{TElementoDanfe::Texto, QRectF(x, y, l, a), t, pontos, negrito, alinhamento, {}};
    };
    constexpr int centro = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr int quebra = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double x = 10;
    const double l = 190;
    // An invalid date formats as an empty string, so the date is simply blank in the texts below.
    const QString data = Termo.DtEmissao.toString(QStringLiteral("dd/MM/yyyy"));
    // The hyphen is inserted only for an eight-character code: "12345678" becomes "12345-678".
    // Other lengths, such as a code that already has its hyphen, are printed as stored.
    const QString cep = Termo.Cep.size() == 8 ? Termo.Cep.left(5) + u'-' + Termo.Cep.mid(5) : Termo.Cep;
    const QString documento = FMascaraDocumento(Termo.CgcCpf, Termo.PessoaFJ);

    // The logo is optional: an empty path or a file that cannot be opened leaves the image out and
    // the rest of the page unchanged. The element holds the file's bytes, not its path.
    if (!Termo.Logotipo.trimmed().isEmpty()) {
        QFile logo(Termo.Logotipo.trimmed());
        if (logo.open(QIODevice::ReadOnly))
            pagina.Elementos << TElementoDanfe{TElementoDanfe::Imagem, QRectF(x, 10, 30, 15), {}, 0, false, 0,
                                               logo.readAll()};
    }
    texto(x + 130, 10, 60, 6, QStringLiteral("Formulário Nº: ") + Termo.NumNF, 9, false,
          Qt::AlignRight | Qt::AlignVCenter);
    texto(x, 26, l, 8, QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE"), 13, true, centro);

    double y = 38;
    texto(x, y, l, 6, QStringLiteral("Nome do Produtor: ") + Termo.Nome);
    // The increment inside the argument starts a new row; calls that pass plain y stay on the row
    // just started.
    texto(x, y += 6, l, 6, QStringLiteral("Endereço: ") + Termo.Endereco);
    texto(x, y += 6, 90, 6, QStringLiteral("Município: ") + Termo.Cidade);
    texto(x + 90, y, 40, 6, QStringLiteral("Estado: ") + Termo.Estado);
    texto(x + 130, y, 60, 6, QStringLiteral("CEP: ") + cep);
    texto(x, y += 6, 90, 6, QStringLiteral("CPF / CNPJ: ") + documento);
    texto(x + 90, y, 100, 6, QStringLiteral("Insc. Estadual: ") + Termo.InscEst);
    texto(x, y += 6, 70, 6, QStringLiteral("Fone / Fax: ") + Termo.Fone);
    texto(x + 70, y, 50, 6, QStringLiteral("N.NF.: ") + Termo.NumNF);
    texto(x + 120, y, 70, 6, QStringLiteral("Data de Emissão: ") + data);

    // The four increments above bring y from 38 to 62, so the responsibility text starts at 72 and
    // the table at 92.
    y += 10;
    texto(x, y, l, 16,
          QStringLiteral("Assumimos inteira responsabilidade pelas embalagens ora adquiridas, garantido que as mesmas "
                         "passarão pelo tratamento de tríplice lavagem, conforme NBR 13968, ABNT - SET 1997 sendo "
                         "perfuradas e entregues na Central de Recebimento e Prensagem para Destinação Final. Tenho "
                         "ciência de que caso não cumpra, sofrerei as penalidades previstas."),
          9, false, quebra);

    // The package table: capacity, then three washable and two
    // non-washable columns.
    y += 20;
    const double lc = 40;
    // With 190 of total width and 40 for the capacity column, each material column is 30 wide: 90
    // for the three washable ones and 60 for the two others.
    const double lq = (l - lc) / 5;
    caixa(x, y, lc, 6);
    caixa(x + lc, y, 3 * lq, 6);
    texto(x + lc, y, 3 * lq, 6, QStringLiteral("TIPO"), 9, true, centro);
    caixa(x + lc + 3 * lq, y, 2 * lq, 6);
    texto(x + lc + 3 * lq, y, 2 * lq, 6, QStringLiteral("QUANTIDADE"), 9, true, centro);
    y += 6;
    caixa(x, y, lc, 6);
    texto(x, y, lc, 6, QStringLiteral("Capacidade"), 9, true, centro);
    caixa(x + lc, y, 3 * lq, 6);
    texto(x + lc, y, 3 * lq, 6, QStringLiteral("Laváveis (Rígidas)"), 9, true, centro);
    caixa(x + lc + 3 * lq, y, 2 * lq, 6);
    texto(x + lc + 3 * lq, y, 2 * lq, 6, QStringLiteral("Não Laváveis"), 9, true, centro);
    y += 6;
    caixa(x, y, lc, 6);
    // The order must match the indexes of Quantidades, because the heading and the value of a
    // column share the index m.
    const char* materiais[] = {"Plástico", "Metal", "Vidro", "Contaminadas", "Não-Contaminadas"};
    for (int m = 0; m < 5; ++m) {
        caixa(x + lc + m * lq, y, lq, 6);
        texto(x + lc + m * lq, y, lq, 6, QString::fromUtf8(materiais[m]), 8, true, centro);
    }
    // y grows by 6 per row and the blocks below are placed relative to it. With three rows it goes
    // from 104 to 122, and the receipt text starts at 132.
    for (const TLinhaTermoAgrotoxico& linha : Termo.Linhas) {
        y += 6;
        caixa(x, y, lc, 6);
        texto(x + 1, y, lc - 2, 6, linha.Embalagem + u' ' + linha.UnidadeSaida, 9);
        for (int m = 0; m < 5; ++m) {
            caixa(x + lc + m * lq, y, lq, 6);
            texto(x + lc + m * lq, y, lq - 1, 6, TFormatosDanfe::FFormataNumero(linha.Quantidades[m], 2), 9, false,
                  Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    y += 10;
    // The three-argument form of arg replaces the markers in a single pass, so a company name that
    // contains "%2" is not expanded again.
    texto(x, y, l, 12,
          QStringLiteral("Declaramos que recebemos da empresa %1 sobre os procedimentos para devolução das embalagens "
                         "pela NF Nº %2 de %3 pelo que damos plena quitação.")
              .arg(Termo.RazaoSocial, Termo.NumNF, data),
          9, false, quebra);
    y += 14;
    // The deadline text takes the left 110 units and the signature block starts at 120, so both
    // share the same height without overlapping.
    texto(x, y, 110, 30, Termo.Termo + QStringLiteral(" no prazo de um ano contado da data de ") + data + u'.', 9, false,
          quebra);
    texto(x + 120, y + 12, 70, 5, QString(40, u'_'), 9, false, centro);
    texto(x + 120, y + 17, 70, 5, QStringLiteral("Assinatura do Cliente"), 9, false, centro);
    texto(x + 120, y + 22, 70, 5, QStringLiteral("CPF/CNPJ: ") + documento, 9, false, centro);
    return {pagina};
}

bool TTermoAgrotoxicoBO::FExportaPdf(const TTermoAgrotoxico& Termo, const QString& Arquivo)
{
    const QList<TPaginaDanfe> paginas = FPaginas(Termo);
    // The short circuit keeps the PDF writer from being called without pages, so no file is
    // created for an invoice without agrochemicals.
    return !paginas.isEmpty() && gerarPdfDanfe(paginas, Arquivo, QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE"));
}

void TTermoAgrotoxicoBO::PImprimir(const TTermoAgrotoxico& Termo)
{
    const QList<TPaginaDanfe> paginas = FPaginas(Termo);
    // An empty list ends silently here; unlike FExportaPdf, the caller is not told that nothing
    // was printed.
    if (!paginas.isEmpty())
        TDanfeBO::PImprimirPaginas(paginas, QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE"), 1);
}
