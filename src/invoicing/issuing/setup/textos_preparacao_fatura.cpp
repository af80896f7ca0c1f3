// The texts the issuing form writes into the additional data at set-up and
// the recipient of the invoice complement.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "refdata/fiscal/pedidoccompl_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

namespace {

// Binds the order key of the form: the logged branch, "51" and NumOrdem.
QString pedidoDaNota(TMotorFatura& m) { return m.Visao().Texto(QStringLiteral("NumOrdem")); }

// A number in the mask's format, blanks on the left up to the mask's length.
QString alinhado(double Valor, int Tamanho, bool Milhares)
{
    // rightJustified pads but doesn't cut, so 18 in a width of 6 gives one blank before "18,00",
    // while a value longer than the width keeps all its digits and pushes the columns after it to
    // the right.
    return formatoBR::numero(Valor, 2, Milhares).rightJustified(Tamanho, QLatin1Char(' '));
}

void adiciona(IVisaoFatura& v, const QString& Linha)
{
    TMemoFatura(v, QStringLiteral("DadosAdic")).Adiciona(Linha);
}

}  // namespace

// Writes the ICMS summary as a small text table, one line per row of the query. The heading goes
// in only once a first row is known to exist, so an order without rows leaves the memo untouched.
// Lines are appended and earlier ones are not looked for, so a second call adds the table again.
void TPreparacaoFatura::PMontaResumoICM()
{
    TSQLQuery q(m_.Conexao());
    TConsultasPreparacaoFatura(m_.Conexao())
        .AbreResumoIcms(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDaNota(m_));
    if (q.Eof())
        return;
    adiciona(m_.Visao(), QStringLiteral("Aliq % | Base % |     VLR | VLR ICM"));
    for (; !q.Eof(); q.Next()) {
        const double aliq = q.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
        const double baseIcm = q.FieldByName(QStringLiteral("BASEICM")).AsFloat();
        const double total = q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
        const bool st = q.FieldByName(QStringLiteral("SUBSTRIBSAIDA")).AsString() == QLatin1String("S");
        // A base percentage of zero means no reduction is recorded, and the whole total is taxed.
        // With a rate of 18, a base of 50 and a total of 1000, the base is 500 and the tax 90;
        // with a base of 0 the base is 1000 and the tax 180.
        const double base = baseIcm == 0 ? total : baseIcm * total / 100;
        // For a row under tax substitution only the printed percentage becomes zero; the last
        // column still uses the base worked out above. The widths 6, 6, 8 and 8 have to agree with
        // the heading line for the columns to line up.
        adiciona(m_.Visao(), alinhado(aliq, 6, false) + QStringLiteral(" | ") + alinhado(st ? 0 : baseIcm, 6, false) +
                                 QStringLiteral(" |") + alinhado(total, 8, true) + QStringLiteral(" |") +
                                 alinhado(aliq * base / 100, 8, true));
    }
}

void TPreparacaoFatura::PMontaTextoProdsRetPisCofins()
{
    IVisaoFatura& v = m_.Visao();
    // The label "Prods. ret. PIS/COFINS" is both the sign that an earlier run left its line here
    // and the heading of the line written below, so the two literals must stay equal.
    TMemoFatura dados(v, QStringLiteral("DadosAdic"));
    if (dados.Texto().contains(QStringLiteral("Prods. ret. PIS/COFINS")))
        dados.Limpa();
    TSQLQuery q(m_.Conexao());
    TConsultasPreparacaoFatura(m_.Conexao())
        .AbreProdutosRetPisCofins(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDaNota(m_));
    QStringList produtos;
    for (; !q.Eof(); q.Next())
        produtos << q.FieldByName(QStringLiteral("CODPROD")).AsString();
    // Products 10 and 25 give "Prods. ret. PIS/COFINS: 10, 25"; with no product no line is
    // written, not even the label.
    if (!produtos.isEmpty())
        adiciona(v, QStringLiteral("%1: %2").arg(QStringLiteral("Prods. ret. PIS/COFINS"),
                                                 produtos.join(QStringLiteral(", "))));
}

// Returns its result through Texto, whose former content is discarded; an order without
// prescriptions leaves it empty, which callers can test.
void TPreparacaoFatura::FRetornaReceituarios(QString& Texto)
{
    Texto.clear();
    TSQLQuery q(m_.Conexao());
    TPedidoireceituarioDao(m_.Conexao())
        .AbreReceituariosDoPedido(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedidoDaNota(m_));
    // Each number brings its own leading blank and trailing comma, which is why the label added
    // afterwards ends at the colon and one character is chopped at the end. Numbers 12 and 15
    // build " 12, 15," and end as "NUM. DO RECEITUÁRIO: 12, 15".
    for (; !q.Eof(); q.Next())
        Texto +=
            QLatin1Char(' ') + q.FieldByName(QStringLiteral("NUMRECEITUARIO")).AsString().trimmed() + QLatin1Char(',');
    if (!Texto.isEmpty()) {
        Texto = QStringLiteral("NUM. DO RECEITUÁRIO:") + Texto;
        Texto.chop(1);
    }
}

// Fills the complement in layers, each overriding the one before: the order's keys, the customer's
// own record, then an NF-e or delivery address if one is complete enough. Without a document there
// is nothing to fill. A failure is shown as an alert and not passed on, so the fields set before
// it keep their new values and the caller goes on.
void TPreparacaoFatura::PPreencheComplementoNF()
{
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return;
    try {
        const std::shared_ptr<TComplnf>& c = doc->GetComplnf();
        const TPedidoc* ped = m_.Entrada().PedidoC();
        if (ped) {
            c->SetCodempresa(ped->GetCodempresa());
            c->SetCodpedido(ped->GetCodpedido());
        }
        if (const TCliente* cli = m_.Entrada().Cliente()) {
            c->SetNome(cli->GetNome());
            c->SetEndereco(cli->GetEndereco());
            c->SetBairro(cli->GetBairro().left(30));
            c->SetCodcidade(cli->GetCodcidade());
            c->SetEstado(cli->GetEstado());
            c->SetFone(cli->GetFone());
            c->SetCep(cli->GetCep());
            c->SetPessoa_fj(cli->GetPessoa_fj());
            c->SetCgccpf(cli->GetCgccpf());
            c->SetInscest(cli->GetInscest());
            c->SetCodpais(cli->GetCodpais());
            c->SetEmail(cli->GetEmail());
            c->SetInscmunicipal(cli->GetInscmunicipal());
        }
        // This is the default; the address row read below replaces it with its own CLIENTEAVULSO
        // when its street and number are filled.
        c->SetClienteavulso(QStringLiteral("N"));

        // The delivery address of an imported e-commerce order, else the
        // customer's NF-e address.
        TSQLQuery q(m_.Conexao());
        // Tells whether q was opened at all. It is tested first in the fallback condition below,
        // so that Eof and the field are not asked of a query that has no result.
        bool aberta = false;
        auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
        if (ped && paracad && paracad->GetHabilitaecommerce() == QLatin1String("S") &&
            !ped->GetCodpedidoimportado().isEmpty()) {
            // The imported order must be recognised as an e-commerce one: an empty answer here
            // keeps q closed and leads to the customer's NF-e address.
            QString ecommerce;
            PRetornaPedidoEcommerce(m_.Conexao(), ped->GetTipopedidoimportado(), ped->GetCodpedidoimportado(),
                                    TMotorFatura::Filial(), ecommerce);
            if (!ecommerce.isEmpty()) {
                TPedidoccomplDao(m_.Conexao())
                    .AbreEnderecoEntrega(q, ped->GetCodempresa(), ped->GetTipopedidoimportado(),
                                         ped->GetCodpedidoimportado(), ped->GetCodcliente());
                aberta = true;
            }
        }
        // The same q is opened again for the fallback, so the code that follows reads one row
        // without knowing which source it came from. A delivery row with an empty street counts as
        // no row.
        if (!aberta || q.Eof() || q.FieldByName(QStringLiteral("ENDERECONFE")).AsString().isEmpty()) {
            TCompclieDao(m_.Conexao()).AbreEnderecoNFe(q, m_.Entrada().Campos().CodCliente);
        }
        auto campo = [&](const char* Nome) { return q.FieldByName(QString::fromLatin1(Nome)).AsString(); };
        // Street and number replace the customer's only together. If either is blank, the address
        // taken from the customer's record stays whole.
        if (!q.Eof() && !campo("ENDERECONFE").trimmed().isEmpty() && !campo("NUMERONFE").trimmed().isEmpty()) {
            c->SetEndereco(campo("ENDERECONFE"));
            c->SetNumeronfe(campo("NUMERONFE"));
            c->SetComplementonfe(campo("COMPLEMENTONFE"));
            c->SetClienteavulso(campo("CLIENTEAVULSO"));
            // District, state, city and postal code are also taken as a set, so that a city from
            // one source is not paired with a state from another. If one of them is blank, all
            // four keep the values set from the customer's record.
            if (campo("CLIENTEAVULSO") == QLatin1String("N") && !campo("BAIRRONFE").trimmed().isEmpty() &&
                !campo("ESTADONFE").trimmed().isEmpty() && !campo("CODCIDADENFE").trimmed().isEmpty() &&
                !campo("CEPNFE").trimmed().isEmpty()) {
                c->SetBairro(campo("BAIRRONFE").trimmed().left(30));
                c->SetCodcidade(campo("CODCIDADENFE").trimmed());
                c->SetEstado(campo("ESTADONFE").trimmed());
                c->SetCep(campo("CEPNFE").trimmed());
            }
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao obter dados do cliente. \n") + MensagemDe(e));
    }
}

// Brings the discounts typed on the form into the document, reloads its tax burden and then
// exchanges the approximate-tax sentence in the additional data. The sentence remembered by the
// entry is the search text for that exchange, so it must match what was last written into the
// memo.
void TPreparacaoFatura::PAtualizaDescontoDocumento()
{
    TDigitacaoEmissaoNfBO* d = m_.FDocumentoDigitacao();
    if (!d)
        return;
    IVisaoFatura& v = m_.Visao();
    // The ordinary and the wholesale discount travel as one amount: 10 and 5 on the form reach the
    // document as 15.
    d->SetDescontoVlr(m_.Numero(QStringLiteral("DescontoVlr")) + m_.Numero(QStringLiteral("edtVlrDescontoAtacado")));
    d->SetDescontoPerc(m_.Numero(QStringLiteral("DescontoPerc")));
    d->CarregarCargaTributaria(TMotorFatura::Filial(), m_.Conexao());

    const QString letra = m_.Entrada().TpOperacao();
    // An empty remembered sentence has to stop the method: QString::replace with an empty search
    // text would insert the new sentence around every character of the memo.
    const QString lembrado = m_.Entrada().TextoTributosAproximados();
    if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            letra) ||
        lembrado.isEmpty())
        return;
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return;
    QString novo;
    doc->GetTextoTributosAproximados(novo);
    if (novo == lembrado)
        return;
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (configuracoesFiscais::FOperacaoExportacao(m_.Conexao(), op ? op->GetCodoper() : QString()) == 0) {
        TMemoFatura dados(v, QStringLiteral("DadosAdic"));
        // Only the old sentence is exchanged, where it stands, so other lines in the memo survive.
        // If the user has altered it, nothing matches and the memo keeps its text.
        if (!dados.Vazio())
            dados.DefinirTexto(dados.Texto().replace(lembrado, novo));
    }
    // Remembered even when the memo was left alone, so the next call compares with the document's
    // latest sentence.
    m_.Entrada().DefinirTextoTributosAproximados(novo);
}
