// The invoices of a quote billed with its proposal, in the proposal's own
// fixed layout: header, the quote's item descriptions and the footer at the
// columns the proposal forms have.
#include "invoicing/issuing/printing/proposta_fatura.h"

#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "params/faturamento/cdoperc.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/cidades_dao.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The series of the invoices this layout prints.
const QString kSerieProposta = u"U"_s;
// The print configuration of the layout.
const QString kConfiguracaoProposta = u"FFatura"_s;
// Item lines the form holds before its footer.
constexpr int kLinhasItensProposta = 33;
// The additional data: four pieces of this many characters.
constexpr int kTamanhoDadosAdicProposta = 43;

}  // namespace

TImpressaoPropostaFatura::TImpressaoPropostaFatura(TMotorFatura& Motor)
    : m_(Motor), impressao_(std::make_unique<TImpressaoFatura>(Motor))
{
}

// Defined here, where TImpressaoFatura is a complete type, as the unique_ptr needs in order to
// delete it.
TImpressaoPropostaFatura::~TImpressaoPropostaFatura() = default;

// All text of the layout goes through this one print object, held by the TImpressaoFatura created
// in the constructor.
TPrintFast& TImpressaoPropostaFatura::PFDigEmNf()
{
    return impressao_->PFDigEmNf();
}

// Texts printed with FimLinha false share a row, and the one printed with true closes it. The last
// text of each row therefore has to pass true, or the next row would run into it.
void TImpressaoPropostaFatura::imprimir(const QString& Texto, int Coluna, bool FimLinha)
{
    PFDigEmNf().ImprimeTexto(QString(), Texto, Coluna, FimLinha);
}

void TImpressaoPropostaFatura::saltar(int Linhas)
{
    for (int i = 0; i < Linhas; ++i)
        imprimir(QString(), 1, true);
}

QString TImpressaoPropostaFatura::valor(double Valor) const
{
    QString s;
    impressao_->PFDigEmNf().FormataNumero(u"###,###,##0.00"_s, s, Valor);
    return s;
}

// On false the two output strings are left as they were, so each caller puts its own text in place
// of the city.
bool TImpressaoPropostaFatura::cidade(const QString& CodCidade, QString& Nome, QString& Estado)
{
    const std::unique_ptr<TCidades> c = TCidadesDao(m_.Conexao()).Busca(CodCidade);
    if (!c)
        return false;
    Nome = c->GetCidade();
    Estado = c->GetEstado();
    return true;
}

// Prints the invoices one after another on the same print object: 8 blank lines, header, 4 blank
// lines, items, footer. Vertical positions come only from the rows printed so far, so a row added
// or removed anywhere moves all that follows, later invoices included.
void TImpressaoPropostaFatura::PImpNFComProp()
{
    TPrintFast& pf = PFDigEmNf();
    pf.PageWidth = 1000;
    {
        // The print engine is needed only to apply the configuration and is gone at the end of
        // this block; pf outlives it and takes the text afterwards.
        TMotorImpressaoPrintFast motor(pf);
        if (!FConfiguraImpressaoSimples(motor, kConfiguracaoProposta, m_.Conexao()))
            throw Exception(u"Não foi possível iniciar a impressão da nota fiscal."_s);
    }
    pf.PageHeader = false;

    const QString filial = TMotorFatura::Filial();
    // The quote is found once, from the order on the form, and serves all the invoices printed
    // below.
    const QString codOrc =
        TFormulariosFatura(m_)
            .PRetornaCodOrc(m_.Visao().Texto(u"NumOrdem"_s).trimmed(), TMotorFatura::TipoPedidoNota, filial)
            .trimmed();

    // Every invoice of the series from the billed number on.
    TNfsaidcDao notasDao(m_.Conexao());
    const QStringList numeros =
        notasDao.NumerosDaSerieDesde(filial, m_.Visao().Texto(u"NumNotaFiscal"_s), kSerieProposta);

    for (const QString& numNF : numeros) {
        TSQLQuery nota(m_.Conexao());
        // Header and footer both read this row, so the query stays open and on the same record
        // while the items print through a query of their own.
        notasDao.AbreNotaDaSerie(nota, filial, numNF, kSerieProposta);
        saltar(8);
        PImpCabecalho(nota);
        saltar(4);
        imprimirItens(numNF, codOrc);
        PImpRodape(nota);
    }
}

void TImpressaoPropostaFatura::imprimirItens(const QString& NumNF, const QString& CodOrc)
{
    TSQLQuery itens(m_.Conexao());
    TNfsaidiDao(m_.Conexao()).AbreItensDaNota(itens, TMotorFatura::Filial(), NumNF, kSerieProposta);
    // A quote's own descriptions are kept under the quote's type; the one
    // statement serves every item.
    TSQLQuery descricao(m_.Conexao());
    TPrdncadDao descricoes(m_.Conexao());
    int contador = 0;
    for (; !itens.Eof(); itens.Next()) {
        const QString codProd = itens.FieldByName(u"CODPROD"_s).AsString();
        // Descriptions are looked up by product here, not paired by position as in
        // FLinhasDescricaoOrcamento, so the order of the items does not matter.
        descricoes.AbreDescricoesOrcamentoProduto(descricao, TMotorFatura::Filial(), CodOrc, codProd);
        const double quantidade = itens.FieldByName(u"QUANTIDADE"_s).AsFloat();
        const double preco = itens.FieldByName(u"PRECOUNIT"_s).AsFloat();
        imprimir(itens.FieldByName(u"QUANTIDADE"_s).AsString(), 3, false);
        // The quote's descriptions carry no unit: the item's own is printed.
        imprimir(itens.FieldByName(u"UNIDADESAIDA"_s).AsString().left(2), 9, false);
        imprimir(codProd, 13, false);
        // Without a description the empty text wraps to one empty line, which the loop skips; the
        // item still prints its row of codes and figures. The wrapping is the same one that
        // FLinhasMemoProposta counts with.
        const QStringList memo = TLinhasFormularioFatura::FQuebraMemoProposta(
            descricao.Eof() ? QString() : TLinhasFormularioFatura::FDescricaoProposta(descricao));
        for (qsizetype i = 0; i < memo.size(); ++i) {
            if (memo[i].isEmpty())
                continue;
            // The row is closed only when another text line follows directly. The last one stays
            // open so that the tax code, price, total and rate print beside it.
            const bool proxima = i + 1 < memo.size() && !memo[i + 1].isEmpty();
            imprimir(memo[i], 25, proxima);
            ++contador;
        }
        imprimir(itens.FieldByName(u"CODTRIBUT"_s).AsString(), 91, false);
        imprimir(valor(preco), 90, false);
        // The item's total is worked out here from price and quantity rather than read from the
        // row.
        imprimir(valor(preco * quantidade), 111, false);
        imprimir(itens.FieldByName(u"ALIQICM"_s).AsString(), 135, true);
        ++contador;
    }
    if (contador <= kLinhasItensProposta - 1)
        saltar(kLinhasItensProposta - contador);
    saltar(2);
}

// The header takes 18 rows, blank ones included; with the 8 blank lines before it and the 4 after
// it, the items start on row 31 of the invoice. Changes here have to keep that count.
void TImpressaoPropostaFatura::PImpCabecalho(TSQLQuery& NfSaidC)
{
    const QString filial = TMotorFatura::Filial();
    TSQLQuery cliente(m_.Conexao());
    TClienteDao(m_.Conexao()).AbreCliente(cliente, m_.Entrada().Campos().CodCliente.trimmed());
    // A customer that is not found prints as blanks, so the rows and columns of the header stay in
    // place. The invoice row has no such check and must exist.
    auto cli = [&](const QString& Campo) { return cliente.Eof() ? QString() : cliente.FieldByName(Campo).AsString(); };
    auto nf = [&](const QString& Campo) { return NfSaidC.FieldByName(Campo).AsString(); };
    TSQLQuery empresa(m_.Conexao());
    TFiliaisDao(m_.Conexao()).AbreInscricaoEstadual(empresa, filial);
    const TCdoperc* operacao = m_.CdOperc();

    saltar(1);
    imprimir(u"X"_s, 87, false);
    imprimir(nf(u"NUMNF"_s), 124, true);
    saltar(4);
    // The operation may be null, in which case its description and code stay blank but the row is
    // still printed.
    imprimir(operacao ? operacao->GetDescricao() : QString(), 2, false);
    imprimir(operacao ? operacao->GetNop() : QString(), 48, false);
    imprimir(empresa.Eof() ? QString() : empresa.FieldByName(u"INSCEST"_s).AsString(), 57, true);
    saltar(3);
    imprimir(cli(u"NOME"_s), 2, false);
    imprimir(cli(u"CGCCPF"_s), 95, false);
    imprimir(nf(u"DT_EMISSAO"_s), 122, true);
    saltar(1);
    imprimir(cli(u"ENDERECO"_s), 2, false);
    // Cut to 20 characters so that, from column 75, it ends at column 94, ahead of the postal code
    // at 100.
    imprimir(cli(u"BAIRRO"_s).left(20), 75, false);
    imprimir(cli(u"CEP"_s), 100, false);
    imprimir(nf(u"DT_EMISSAO"_s), 122, true);
    saltar(1);
    QString nomeCidade, estado;
    // When the city is not found the notice takes its place and the state stays empty.
    if (!cidade(cli(u"CODCIDADE"_s), nomeCidade, estado))
        nomeCidade = u"Cidade nao encontrada"_s;
    imprimir(nomeCidade, 2, false);
    // The fax number stands in when the customer has no telephone.
    const QString fone = cli(u"FONE"_s).isEmpty() ? cli(u"FAX"_s) : cli(u"FONE"_s);
    imprimir(FFormataTelefone(fone), 55, false);
    imprimir(estado, 83, false);
    imprimir(cli(u"INSCEST"_s), 90, false);
    // This is the time of printing, not a field of the invoice, so printing the same invoice again
    // shows another time.
    imprimir(relogio::agora().time().toString(u"HH:mm:ss"_s), 122, true);
    saltar(2);
    const QList<TImpressaoFatura::TDocumentoImpresso> parcelas =
        impressao_->MatrizDocuRec(m_.Visao().Texto(u"NumOrdem"_s).trimmed(), nf(u"NUMNF"_s));
    // The index must exist in the list, hence the size checks before each call below. The form has
    // room for two instalments, at columns 2 and 44; further ones are not printed.
    auto parcela = [&](int i) {
        const TImpressaoFatura::TDocumentoImpresso& p = parcelas.at(i);
        return p.Documento + u"  "_s + p.Vencimento + u" R$"_s + FAlinhaDireita(10, p.Valor);
    };
    imprimir(parcelas.isEmpty() ? QString() : parcela(0), 2, false);
    if (parcelas.size() > 1)
        imprimir(parcela(1), 44, false);
    imprimir(cli(u"CODCLIENTE"_s), 88, false);
    imprimir(nf(u"CODVENDEDOR"_s), 106, false);
    imprimir(nf(u"CODPEDIDO"_s), 124, true);
}

// The footer takes 31 rows, counting the four rows of additional data and the blank lines that
// close the invoice. The next invoice starts right after them.
void TImpressaoPropostaFatura::PImpRodape(TSQLQuery& NfSaidC)
{
    auto nf = [&](const QString& Campo) { return NfSaidC.FieldByName(Campo).AsString(); };
    auto real = [&](const QString& Campo) { return NfSaidC.FieldByName(Campo).AsFloat(); };
    TSQLQuery cliente(m_.Conexao());
    // The customer is taken from the invoice row here, while the header takes it from the entry
    // document.
    TClienteDao(m_.Conexao()).AbreEnderecoEntrega(cliente, nf(u"CODCLIENTE"_s));
    TSQLQuery transp(m_.Conexao());
    TTransptDao(m_.Conexao()).AbreTransportadora(transp, nf(u"CODTRANSPT"_s));
    auto tr = [&](const QString& Campo) { return transp.Eof() ? QString() : transp.FieldByName(Campo).AsString(); };

    imprimir(valor(real(u"BASEICM"_s)), 3, false);
    imprimir(valor(real(u"TOTALICM"_s)), 27, false);
    imprimir(valor(real(u"BASESUBSTRIB"_s)), 52, false);
    imprimir(valor(real(u"TOTALICMSSUBSTRIB"_s)), 85, false);
    // Worked out from four fields: a total of 1150.00 with 100.00 of IPI, 20.00 of insurance and
    // 30.00 of other expenses prints 1000.00.
    imprimir(valor(real(u"TOTALNF"_s) - real(u"TOTALIPI"_s) - real(u"SEGURO"_s) - real(u"OUTRASDESPESAS"_s)), 115,
             true);
    saltar(1);
    imprimir(valor(real(u"FRETE"_s)), 3, false);
    imprimir(valor(real(u"SEGURO"_s)), 27, false);
    imprimir(valor(real(u"OUTRASDESPESAS"_s)), 52, false);
    imprimir(valor(real(u"TOTALIPI"_s)), 85, false);
    imprimir(valor(real(u"TOTALNF"_s)), 115, true);
    saltar(2);
    imprimir(cliente.Eof() ? QString() : cliente.FieldByName(u"ENDERECOENT"_s).AsString(), 3, true);
    saltar(2);
    imprimir(tr(u"NOME"_s), 3, false);
    imprimir(nf(u"TIPOFRETE"_s), 75, false);
    imprimir(tr(u"ESTADO"_s), 96, false);
    imprimir(tr(u"CGCCPF"_s), 102, true);
    saltar(1);
    imprimir(tr(u"ENDERECO"_s), 3, false);
    QString nomeCidade, estado;
    // Without a carrier the city is not looked up at all. The state found with the city is not
    // used either: the row below prints the one in the carrier's own record.
    if (transp.Eof() || !cidade(tr(u"CODCIDADE"_s), nomeCidade, estado))
        nomeCidade.clear();
    imprimir(nomeCidade, 73, false);
    imprimir(tr(u"ESTADO"_s), 96, false);
    imprimir(tr(u"INSCEST"_s), 102, true);
    saltar(1);
    imprimir(nf(u"QTDVOLUMES"_s), 3, false);
    imprimir(nf(u"ESPECIE"_s), 18, false);
    imprimir(nf(u"PESOBRUTO"_s), 92, false);
    imprimir(nf(u"PESOLIQ"_s), 110, true);
    saltar(2);
    QString dados = nf(u"DADOSADIC"_s);
    // Line breaks are taken out before the cut, as one left inside a piece would add a row and
    // push down the rest of the footer. Nothing is put in their place, so the words on either side
    // join up.
    dados.remove(u'\r').remove(u'\n');
    // The pieces start at characters 0, 43, 86 and 129, so 172 characters print and the rest is
    // left out. A short text gives empty pieces, which still print their rows and keep the height
    // fixed.
    for (int i = 0; i < 4; ++i)
        imprimir(dados.mid(i * kTamanhoDadosAdicProposta, kTamanhoDadosAdicProposta), 3, true);
    saltar(6);
    // The invoice number is printed a second time, near the foot of the form.
    imprimir(nf(u"NUMNF"_s), 120, true);
    saltar(5);
}
