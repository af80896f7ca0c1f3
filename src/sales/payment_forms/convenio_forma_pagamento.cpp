// The convênio tab's own routines: the TEF switch narrowing the covenant
// list, the code box and its lookup, the authorization boxes of card
// operators, the checks before an entry is stored and the card rows a card
// transaction hands in.
#include "sales/payment_forms/abas_forma_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QColor>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tab's page, its code box and the lookup beside it. The box and the lookup hold the same
// covenant code: CodConvenioChange copies box to lookup, MostraConvenioClick copies lookup to box.
const QString kPagina = u"TabConvenio"_s;
const QString kCodigo = u"CodConvenio"_s;
const QString kLookup = u"MostraConvenio"_s;

// The authorization boxes, their labels and the notice beside them.
const QStringList& controlesAutorizacao()
{
    // Built on the first call and kept for the later ones. PMostraAutorizacao shows or hides the
    // whole list as one group.
    static const QStringList c{u"CodAutorizacao"_s, u"DoctoAutorizacao"_s, u"Label30"_s,
                               u"Label31"_s,        u"Label34"_s,         u"Label35"_s};
    return c;
}

// Cream marks a box the clerk still has to fill (PDestacaCampo); white is its normal background.
const QColor kBranco(255, 255, 255);
const QColor kCreme(255, 251, 240);

}  // namespace

// The ini file is read on every call. TIPOTEF defaults to 0, which counts as no TEF; 1 or more
// turns it on.
bool TAbaConvenio::FUsaTEF()
{
    return TIniFile(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s).ReadInteger(u"TEF"_s, u"TIPOTEF"_s, 0) > 0;
}

QString TAbaConvenio::codigo() const { return v_.Texto(kCodigo).trimmed(); }

// Reads the parameters of the logged branch, not of the order's company. Without a parameter
// record the answer is false, and the customer checks that depend on it are not run.
bool TAbaConvenio::layout400() const
{
    const auto paranfe = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfe(sessaoAtual::codigoFilial());
    return paranfe && paranfe->GetVersaolayout().trimmed() == QLatin1String("4.00");
}

// Unlike layout400, this asks for the company of the document being paid.
bool TAbaConvenio::FUsaConciliacaoCartao() const
{
    return TParametrosBO::getInstancia(m_.Conexao())->RetornaConciliacaoCartao(m_.FCodEmpresa());
}

// A covenant that is not found and a type that is not a number both give 0, so callers can compare
// with 2, the card administrators, without testing for a missing record.
int TAbaConvenio::FTipoCartCon(const QString& Codigo) const
{
    const std::unique_ptr<TCartcon> c = TCartconDao(m_.Conexao()).RetornarCartcon(Codigo);
    return c ? c->GetTipo().trimmed().toInt() : 0;
}

// An empty code returns before the register is read. An unknown covenant also gives an empty term,
// so the caller cannot tell the two apart.
QString TAbaConvenio::FCodPrazoCartCon(const QString& Codigo) const
{
    if (Codigo.isEmpty())
        return {};
    const std::unique_ptr<TCartcon> c = TCartconDao(m_.Conexao()).RetornarCartcon(Codigo);
    return c ? c->GetCodprazo().trimmed() : QString();
}

// ---------------------------------------------------------------- authorization boxes

void TAbaConvenio::PMostraAutorizacao(bool Mostrar)
{
    // The grid is 67 shorter (170 instead of 237) while the authorization boxes are on screen.
    v_.DefinirAltura(Config().Grade, Mostrar ? 170 : 237);
    for (const QString& c : controlesAutorizacao())
        v_.Mostrar(c, Mostrar);
}

// Typing takes away the highlight PDestacaCampo left when the code was missing.
void TAbaConvenio::CodAutorizacaoChange() { v_.DefinirFundo(u"CodAutorizacao"_s, kBranco); }

void TAbaConvenio::PDestacaCampo(const QString& Controle)
{
    v_.DefinirFundo(Controle, kCreme);
    v_.Focar(Controle);
}

// ---------------------------------------------------------------- code box and lookup

void TAbaConvenio::CodConvenioChange()
{
    // Routines here that set the code box call this right after, so that the lookup and the
    // authorization boxes follow the new code.
    const QString c = codigo();
    v_.DefinirTexto(kLookup, c);
    // The tests go from cheap to costly: an empty code reads nothing, and the covenant is read
    // only when the company reconciles cards. The boxes appear only for type 2.
    PMostraAutorizacao(!c.isEmpty() && FUsaConciliacaoCartao() && FTipoCartCon(c) == 2);
}

void TAbaConvenio::MostraConvenioClick()
{
    v_.DefinirTexto(kCodigo, v_.Texto(kLookup).trimmed());
    CodConvenioChange();
}

// Entering the lookup with no code proposes the first covenant of the list. A code already present
// is kept, and an empty list proposes nothing.
void TAbaConvenio::MostraConvenioEnter()
{
    if (!codigo().isEmpty() || m_.CartCon().isEmpty())
        return;
    v_.DefinirTexto(kCodigo, m_.CartCon().first().first);
    CodConvenioChange();
}

// Common ending of a refused check. The message comes first, then the code is cleared if asked,
// and the page is brought forward before the focus moves, so that the box is showing when it
// receives it.
void TAbaConvenio::recusa(const QString& Mensagem, bool Informacao, bool LimpaCodigo, const QString& Foco)
{
    if (Informacao)
        TMessageUtil::MostrarInformacao(Mensagem);
    else
        TMessageUtil::MostrarAlerta(Mensagem);
    if (LimpaCodigo) {
        v_.DefinirTexto(kCodigo, {});
        CodConvenioChange();
    }
    v_.MostrarPagina(u"PageControl"_s, kPagina);
    v_.Focar(Foco);
}

// Works in two stages. The code itself is checked only while its box is enabled, which
// PEdicaoIniciada does for an inclusion; the term against the order's sale type is checked for an
// alteration too.
bool TAbaConvenio::FValidaConvenio()
{
    if (v_.Habilitado(kCodigo)) {
        if (codigo().isEmpty()) {
            // A blank code is tolerated while the focus is in the lookup, where the clerk can
            // still pick one.
            if (v_.Focado() != kLookup) {
                recusa(u"O código do convênio não pode ficar em branco."_s, false, false, kCodigo);
                return false;
            }
        } else {
            // The code is padded to four digits before the search, so 12 is looked up as 0012, and
            // the padded form is written back to the box for the later checks and the stored row.
            const QString c = FStrZero(codigo(), 4);
            v_.DefinirTexto(kCodigo, c);
            CodConvenioChange();
            // Only the covenants the lookup offers count as registered.
            bool existe = false;
            for (const auto& linha : m_.CartCon())
                existe = existe || linha.first == c;
            if (!existe) {
                recusa(u"Código do convênio não cadastrado."_s, false, true, kCodigo);
                return false;
            }
            if (layout400()) {
                const std::unique_ptr<TCartcon> cartcon = TCartconDao(m_.Conexao()).RetornarCartcon(c);
                const std::unique_ptr<TCliente> cliente =
                    cartcon ? TClienteDao(m_.Conexao()).RetornaLinhaCliente(cartcon->GetCodcliente().trimmed())
                            : nullptr;
                // Only the first failure is reported. The test for a missing customer has to stay
                // first because the others read that customer. If the branch is not found, the
                // comparison of CNPJs raises no objection.
                QString erro;
                if (!cliente)
                    erro = u"O convênio deve estar vinculado a um cliente."_s;
                else if (cliente->GetPessoa_fj().trimmed() != QLatin1String("J"))
                    erro = u"O cliente do convênio deve ser pessoa jurídica."_s;
                else if (cliente->GetCgccpf().trimmed().isEmpty())
                    erro = u"O cliente vinculado ao convênio deve possuir CNPJ."_s;
                else if (const auto filial = TFiliaisDao(m_.Conexao()).Busca(sessaoAtual::codigoFilial());
                         filial && filial->GetCgc().trimmed() == cliente->GetCgccpf().trimmed())
                    erro = u"O cliente vinculado ao convênio não pode possuir o mesmo CNPJ da filial"_s;
                if (!erro.isEmpty()) {
                    recusa(erro, true, true, kCodigo);
                    return false;
                }
            }
            // When the OK button has the focus the entry is being confirmed, so the focus stays
            // there instead of going to the next field.
            if (v_.Focado() != Config().BtOk)
                v_.Focar(u"Matricula"_s);
        }
    }
    // The sale type of the order may restrict the covenant's term.
    const QString c = codigo();
    if (!c.isEmpty()) {
        TConsultasFormasPagamento& q = m_.Consultas();
        // The order number is padded to eight digits for the search. An order without a sale type
        // skips the restriction.
        const QString tipoVenda = q.TipoVendaPedido(m_.FCodEmpresa(), FStrZero(m_.FCodPedido(), 8));
        if (!tipoVenda.isEmpty()) {
            const std::unique_ptr<TTipovenda> tv = TTipovendaDao(m_.Conexao()).RetornaTipovenda(tipoVenda);
            // The term is compared only when the sale type asks for it with "S". The covenant's
            // term is then read from its record, and a type with no terms of its own accepts any.
            if (tv && tv->GetValidaprazoconvenio().trimmed() == QLatin1String("S") &&
                !q.PrazoDoTipoVenda(tipoVenda, FCodPrazoCartCon(c))) {
                // In an alteration the code box is disabled and the covenant cannot be changed, so
                // the code stays and the entry is just refused. In an inclusion the box is cleared
                // for another choice.
                const bool inclusao = v_.Habilitado(kCodigo);
                TMessageUtil::MostrarAlerta(u"O tipo de venda usado não permite este prazo de pagamento."_s);
                if (inclusao) {
                    v_.DefinirTexto(kCodigo, {});
                    CodConvenioChange();
                    v_.MostrarPagina(u"PageControl"_s, kPagina);
                    v_.Focar(kCodigo);
                }
                return false;
            }
        }
    }
    return true;
}

// Applies the same customer rules as FValidaConvenio, but without depending on the code box being
// enabled, so an alteration goes through them as well. A refusal leaves the code and the focus as
// they are.
bool TAbaConvenio::FValidaAdministradoraCartao()
{
    const QString c = codigo();
    if (c.isEmpty() || !layout400())
        return true;
    const std::unique_ptr<TCartcon> cartcon = TCartconDao(m_.Conexao()).RetornarCartcon(FStrZero(c, 4));
    const std::unique_ptr<TCliente> cliente =
        cartcon ? TClienteDao(m_.Conexao()).RetornaLinhaCliente(cartcon->GetCodcliente().trimmed()) : nullptr;
    QString erro;
    if (!cliente)
        erro = u"A administradora de cartão utilizada, deve estar associada a um cliente."_s;
    else if (cliente->GetPessoa_fj().trimmed() != QLatin1String("J"))
        erro = u"O cliente associado a administradora de cartão deve ser pessoa jurídica.\r\n\r\n"
               "Para realizar a alteração acesse:\r\nCadastro de cliente > Tipo Pessoa = \"J\"."_s;
    else if (cliente->GetCgccpf().trimmed().isEmpty())
        erro = u"O cliente associado a administradora de cartão deve possuir um CNPJ válido."_s;
    else if (const auto filial = TFiliaisDao(m_.Conexao()).Busca(sessaoAtual::codigoFilial());
             filial && filial->GetCgc().trimmed() == cliente->GetCgccpf().trimmed())
        erro = u"O cliente associado a administradora de cartão deve possuir um CNPJ diferente do CNPJ da filial."_s;
    if (erro.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(erro);
    return false;
}

void TAbaConvenio::ValorConvExit()
{
    // The authorization box may exist but be hidden or disabled; the focus then goes straight to
    // the OK button.
    if (v_.Habilitado(u"CodAutorizacao"_s) && v_.Visivel(u"CodAutorizacao"_s))
        v_.Focar(u"CodAutorizacao"_s);
    else
        v_.Focar(Config().BtOk);
}

// ---------------------------------------------------------------- the edit protocol

bool TAbaConvenio::FValidaDados()
{
    // This check comes first because it pads the code and refreshes the authorization boxes, whose
    // visibility is tested below.
    if (!FValidaConvenio())
        return false;
    // Text that cannot be read as a number counts as 0, so it is refused together with zero and
    // negative values.
    if (formatoBR::lerNumero(v_.Texto(u"ValorConv"_s).trimmed()).value_or(0) <= 0) {
        recusa(u"O valor do convênio deverá ser informado."_s, false, false, u"ValorConv"_s);
        return false;
    }
    // The authorization code is required only when its box is showing and the covenant is of type
    // 2. An entry whose box is hidden passes without one.
    if (v_.Visivel(u"CodAutorizacao"_s) && v_.Texto(u"CodAutorizacao"_s).trimmed().isEmpty() &&
        FTipoCartCon(codigo()) == 2) {
        TMessageUtil::MostrarAlerta(u"É necessário informar o Código de Autorização do Cartão."_s);
        PDestacaCampo(u"CodAutorizacao"_s);
        return false;
    }
    return FValidaAdministradoraCartao();
}

TLinhaGrade TAbaConvenio::LinhaDosCampos() const
{
    // The base class supplies the row with the covenant code. The description and term are derived
    // from that code, and the last two values come from the state PEdicaoIniciada set, since no
    // box shows them.
    TLinhaGrade l = TAbaEntrada::LinhaDosCampos();
    const QString c = l.value(u"CodConvenio"_s).toString();
    l.insert(u"Descricao"_s, m_.FDescricaoConvenio(c));
    l.insert(u"CodPrazo"_s, FCodPrazoCartCon(c));
    l.insert(u"Processado"_s, FProcessadoConvenio);
    l.insert(u"FormaPagto"_s, FTipoPagamentoConvenio);
    return l;
}

void TAbaConvenio::CamposDaLinha(const TLinhaGrade& Linha)
{
    // The code goes in first and its change routine runs at once, because that decides whether the
    // authorization boxes are visible, which the loop at the end tests.
    v_.DefinirTexto(kCodigo, Texto(Linha, u"CodConvenio"_s));
    CodConvenioChange();
    v_.DefinirTexto(u"Matricula"_s, Texto(Linha, u"Matricula"_s));
    v_.DefinirTexto(u"Conveniado"_s, Texto(Linha, u"Conveniado"_s));
    v_.DefinirTexto(u"ValorConv"_s, formatoBR::numero(Numero(Linha, u"ValorConv"_s), 2));
    // The authorization only where its box can take it.
    for (const char* campo : {"CodAutorizacao", "DoctoAutorizacao"}) {
        const QString nome = QString::fromLatin1(campo);
        // A row with value zero, or a box that is hidden or disabled, leaves the text empty, so
        // nothing remains from the row shown before.
        const bool pode = v_.Habilitado(nome) && v_.Visivel(nome) && Numero(Linha, u"ValorConv"_s) != 0;
        v_.DefinirTexto(nome, pode ? Texto(Linha, nome) : QString());
    }
}

bool TAbaConvenio::FPodeAlterar(const TLinhaGrade& Linha)
{
    // PGravaCartaoTef stores its rows with exactly this pair, 3 and processed. A row without
    // FormaPagto is taken as 2, an ordinary entry, and may be altered.
    if (Linha.value(u"FormaPagto"_s, 2).toInt() == 3 && Linha.value(u"Processado"_s).toBool()) {
        TMessageUtil::MostrarAlerta(u"Este registro é uma operação concretizada via TEF e não pode ser alterado."_s);
        return false;
    }
    return true;
}

void TAbaConvenio::PEdicaoIniciada(const QString& Operacao)
{
    const bool inclusao = Operacao == QLatin1String("I");
    // The covenant can be chosen only in an inclusion; an alteration keeps the one the row was
    // stored with.
    v_.Habilitar(kCodigo, inclusao);
    v_.Habilitar(kLookup, inclusao);
    if (inclusao) {
        // A typed entry starts as unprocessed and of type 2, whatever row was edited before.
        FProcessadoConvenio = false;
        FTipoPagamentoConvenio = 2;
        CodConvenioChange();
        v_.Focar(kCodigo);
        return;
    }
    // An alteration needs a current row in the grid. With 100.00 still open and a row of 40.00,
    // the remaining value shown becomes 140.00.
    const int linha = v_.LinhaAtual(Config().Grade);
    const TLinhaGrade& l = Linhas().at(linha);
    // Both values are kept aside so that LinhaDosCampos writes them back unchanged.
    FTipoPagamentoConvenio = l.value(u"FormaPagto"_s, 2).toInt();
    FProcessadoConvenio = l.value(u"Processado"_s).toBool();
    // The value being altered is owed again while it is edited.
    v_.DefinirTexto(u"ValorRestante"_s,
                    formatoBR::numero(m_.Totais().FValorRestante() + Numero(l, u"ValorConv"_s), 2));
    v_.Focar(u"Matricula"_s);
}

void TAbaConvenio::PEdicaoFinalizada()
{
    v_.Habilitar(kLookup, false);
    // Back to the values of a typed entry, so the state of an altered row does not pass to the
    // next one. CodConvenioChange then brings the lookup and the authorization boxes in line with
    // the code box.
    FProcessadoConvenio = false;
    FTipoPagamentoConvenio = 2;
    CodConvenioChange();
    v_.MostrarPagina(u"PageControl"_s, kPagina);
}

// ---------------------------------------------------------------- card transactions

void TAbaConvenio::PGravaCartaoTef(const TCartaoAprovado& Cartao)
{
    // A card the transaction approved is already charged: it is recorded
    // even when another row holds the same covenant (two cards of the same
    // operator are two rows).
    const QString c = Cartao.CodConvenio.trimmed();
    // The row is added directly, without FValidaDados. FormaPagto 3 with Processado true is what
    // makes FPodeAlterar refuse to change it later.
    AdicionarLinha({{u"CodConvenio"_s, c},
                    {u"Descricao"_s, m_.FDescricaoConvenio(c)},
                    {u"Matricula"_s, QString()},
                    {u"Conveniado"_s, QString()},
                    {u"ValorConv"_s, Cartao.Valor},
                    {u"CodPrazo"_s, FCodPrazoCartCon(c)},
                    {u"CodAutorizacao"_s, Cartao.CodAutorizacao.trimmed()},
                    {u"DoctoAutorizacao"_s, Cartao.DoctoAutorizacao.trimmed()},
                    {u"FormaPagto"_s, 3},
                    {u"Processado"_s, true},
                    {u"ModeloCartao"_s, Cartao.ModeloCartao}});
    // The grid and the totals are refreshed after the row is in, so both already count the card.
    MostrarGrade();
    m_.PMostraTotais();
}
