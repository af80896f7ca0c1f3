/*
 * Saves, changes or deletes a customer together with the rows that depend on it. PGravaCliente is
 * the entry point and picks PInclui, PAltera or PExclui by the mode in estado_; each does its
 * writes inside emTransacao, so one failure undoes them all and is told to the user there. The
 * addresses are settled apart from that, by PConfirmaEnderecos, which changes fields on the screen
 * and writes nothing. Work left pending by the field checks, in ClientesADesativar and amarracao_,
 * is carried out within the same transaction. The screen moves on through porta_ once the
 * transaction has ended.
 */
#include "registers/customers/gravacao_cliente.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"
#include "model/pedidos/parceiros/clientes/compcliente_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/mvinteg_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTabelaLog = u"Cliente"_s;
const QString kAbaNfe = u"Cobrança/Entrega/NF-e"_s;
const QString kConfirmacao = u"Confirmação"_s;

// The seven fields of each address, in the order they are compared: street,
// number, complement, district, city code, state, postal code.
using TCamposEndereco = std::array<const char16_t*, 7>;
constexpr TCamposEndereco kPrincipal{u"Endereco", u"edtNumero", u"edtComplemento", u"Bairro",
                                     u"CodCidade", u"Estado",    u"Cep"};
constexpr TCamposEndereco kCobranca{u"EnderecoCob", u"edtNumeroCob", u"edtComplementoCob", u"BairroCob",
                                    u"CodCidadeCob", u"EstadoCob",    u"CepCob"};
constexpr TCamposEndereco kEntrega{u"EnderecoEnt", u"edtNumeroEnt", u"edtComplementoEnt", u"BairroEnt",
                                   u"CodCidadeEnt", u"EstadoEnt",    u"CepEnt"};
constexpr TCamposEndereco kGravacaoClienteNfe{u"EnderecoNfe",     u"NumeroNfe",    u"ComplementoNfe", u"edtBairroNfe",
                               u"edtCodCidadeNfe", u"edtEstadoNfe", u"edtCepNfe"};
// Entry i must be the stored column of field i in kPrincipal, because FEnderecoPrincipalAlterado
// pairs the two arrays by index. A change of order in one needs the same change in the other, and
// in the remaining address arrays.
constexpr std::array<const char*, 7> kColunasPrincipal{"ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO",
                                                       "CODCIDADE", "ESTADO", "CEP"};

QString textoDoValor(const QVariant& Valor)
{
    // Trimmed like the text from the screen, so that padding in the stored value does not count as
    // a difference.
    return db::comoTexto(Valor).trimmed();
}

}  // namespace

TGravacaoCliente::TGravacaoCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaGravacaoCliente& Porta,
                                   TCustomConnection* Conexao, TTopicosGravacaoCliente Topicos)
    : visao_(Visao), estado_(Estado), porta_(Porta), conexao_(Conexao), topicos_(Topicos), consultas_(Conexao),
      amarracao_(Conexao, Topicos.Relacionados, Topicos.Campos.AmarracaoConfirmada), ficha_(Visao, Conexao)
{
}

void TGravacaoCliente::emTransacao(const std::function<void()>& Trabalho)
{
    // Inside a transaction already open the work simply joins in: committing, rolling back and
    // wording the error are then up to whoever opened it.
    if (conexao_->TransacaoAtiva()) {
        Trabalho();
        return;
    }
    // A failure to start or to commit says so before its reason; a failure
    // of the work itself is raised as it is (the rollback that follows it
    // says less).
    bool iniciada = false;
    // The two flags tell the phase of a failure: neither set means the start failed, both set mean
    // the commit failed, and iniciada alone means Trabalho itself threw.
    bool feita = false;
    try {
        conexao_->ExecutarEmTransacao([&] {
            iniciada = true;
            Trabalho();
            feita = true;
        });
    } catch (const std::exception& e) {
        if (!iniciada)
            throw Exception(u"Ocorreu um erro ao tentar iniciar a transação:\r"_s + MensagemDe(e));
        if (feita)
            throw Exception(u"Ocorreu um erro ao tentar confirmar a transação:\r"_s + MensagemDe(e));
        throw;
    }
}

TGravacaoCliente::TParametrosGravacao TGravacaoCliente::parametros()
{
    TParametrosGravacao p;
    // Without a parameter row p keeps its initial values.
    if (const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad()) {
        p.CodClienteEmp = paracad->GetCodclienteemp();
        p.UsarLog = paracad->GetUsarlog() == u"S"_s;
        p.UsarInteg = paracad->GetUsarinteg() == u"S"_s;
    }
    return p;
}

QString TGravacaoCliente::codigo() const
{
    return visao_.Texto(u"CodCliente"_s).trimmed();
}

// ------------------------------------------------------------------------ OK

namespace {

QString campo(const IVisaoCadClie& Visao, const char16_t* Nome)
{
    return Visao.Texto(QString::fromUtf16(Nome)).trimmed();
}

// Compares field by field in the shared order, trimmed and respecting case; a single difference is
// enough for false.
bool mesmoEndereco(const IVisaoCadClie& Visao, const TCamposEndereco& A, const TCamposEndereco& B)
{
    for (size_t i = 0; i < A.size(); ++i)
        if (campo(Visao, A[i]) != campo(Visao, B[i]))
            return false;
    return true;
}

void esvazia(IVisaoCadClie& Visao, const TCamposEndereco& Campos)
{
    for (const char16_t* nome : Campos)
        Visao.DefinirTexto(QString::fromUtf16(nome), QString());
}

}  // namespace

bool TGravacaoCliente::FEnderecoPrincipalAlterado()
{
    // Compares the screen with the row in the database, so it gives a useful answer only before
    // the customer is saved.
    const QHash<QString, QVariant> armazenado = TClienteDao(conexao_).ColunasDoCliente(codigo());
    for (size_t i = 0; i < kPrincipal.size(); ++i)
        if (textoDoValor(armazenado.value(QLatin1String(kColunasPrincipal[i]))) != campo(visao_, kPrincipal[i]))
            return true;
    return false;
}

bool TGravacaoCliente::FConfirmaEnderecoCobranca()
{
    // Addresses that are already equal need neither a question nor a change.
    if (mesmoEndereco(visao_, kCobranca, kPrincipal))
        return false;
    // A ticked chkEnderecoUnico counts as a yes and the question is skipped. Otherwise the user
    // decides, with No as the default.
    return visao_.Texto(u"chkEnderecoUnico"_s) == u"S"_s ||
           TMessageUtil::PerguntarPadraoNao(
               u"Deseja que o endereço de cobrança seja o mesmo do endereço principal?"_s, kConfirmacao);
}

bool TGravacaoCliente::FConfirmaEnderecoEntrega()
{
    if (mesmoEndereco(visao_, kEntrega, kPrincipal))
        return false;
    return visao_.Texto(u"chkEnderecoUnico"_s) == u"S"_s ||
           TMessageUtil::PerguntarPadraoNao(
               u"Deseja que o endereço de entrega seja o mesmo do endereço principal?"_s, kConfirmacao);
}

void TGravacaoCliente::PConfirmaEnderecos()
{
    // Applies only to a change of an existing customer whose main address differs from the stored
    // one. The mode is tested first, which spares the database read in the other modes.
    if (estado_.Opcao != u"A"_s || !FEnderecoPrincipalAlterado())
        return;
    // An address meant to equal the main one is emptied, not filled with a copy.
    if (FConfirmaEnderecoCobranca())
        esvazia(visao_, kCobranca);
    if (FConfirmaEnderecoEntrega())
        esvazia(visao_, kEntrega);
    // There is no question for the NF-e address: it is emptied only when chkEnderecoUnico is
    // ticked.
    if (visao_.Texto(u"chkEnderecoUnico"_s) == u"S"_s && !mesmoEndereco(visao_, kGravacaoClienteNfe, kPrincipal))
        esvazia(visao_, kGravacaoClienteNfe);
}

bool TGravacaoCliente::FValidaEnderecoNfe()
{
    if (!topicos_.Campos.NFeEmUso)
        return true;
    // Street and number are enough to pass; the other NF-e address fields are not looked at here.
    if (!visao_.Texto(u"EnderecoNfe"_s).trimmed().isEmpty() && !visao_.Texto(u"NumeroNfe"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"Para emissão de nota fiscal eletrônica, o endereço será exigido\r (aba "
                                u"cobrança/entrega/NFe => endereço nota fiscal eletrônica)."_s);
    visao_.MostrarAba(kAbaNfe);
    visao_.Focar(u"EnderecoNfe"_s);
    return false;
}

bool TGravacaoCliente::PGravaCliente(TDadosCadClie& Dados)
{
    if (!FValidaEnderecoNfe())
        return false;
    bool gravado = false;
    // Mode "C" writes nothing: it sets VeioDaPesquisa and returns false.
    if (estado_.Opcao == u"C"_s)
        VeioDaPesquisa = true;
    else if (estado_.Opcao == u"I"_s)
        gravado = PInclui(Dados);
    else if (estado_.Opcao == u"A"_s)
        gravado = PAltera(Dados);
    else if (estado_.Opcao == u"E"_s)
        gravado = PExclui(false);
    // The waiting tie is dropped after success and failure alike, so that it cannot be applied to
    // the next customer.
    amarracao_.Limpar();
    return gravado;
}

bool TGravacaoCliente::FGeraCodigoCliente()
{
    QString cod = codigo();
    // cod goes in as typed and can come back as another number. It is put into the field in either
    // case, because PInclui takes the final code from there; false tells it to try again.
    const bool livre =
        TNumeracaoClientes(conexao_).FGeraCodigoCliente(parametros().CodClienteEmp, ValoresLogin().FilialLogada, cod);
    visao_.DefinirTexto(u"CodCliente"_s, cod);
    return livre;
}

// A blank or refused e-mail does not stop the save; it only means that the main e-mail contact is
// not written.
bool TGravacaoCliente::emailParaGravar()
{
    // Asked before the transaction: the check may warn.
    return !visao_.Texto(u"EMail"_s).trimmed().isEmpty() && topicos_.Campos.FValidaEmailCliente();
}

bool TGravacaoCliente::PInclui(TDadosCadClie& Dados)
{
    const QString codigoDigitado = visao_.Texto(u"CodCliente"_s);
    const bool gravaEmail = emailParaGravar();
    const TParametrosGravacao p = parametros();
    QString cod;
    try {
        emTransacao([&] {
            porta_.MostrarStatus(1, u"Verificando código disponível... Aguarde..."_s);
            while (!FGeraCodigoCliente())
                porta_.MostrarStatus(1, u"Verificando código disponível... Aguarde..."_s);
            porta_.MostrarStatus(1, QString());
            // Read after the loop, when the field holds the number found free. It has to be in
            // Dados before the insert, and the dependent rows use the same code.
            cod = codigo();
            Dados.Cliente.insert(u"CODCLIENTE"_s, cod);
            // Active unless the record says otherwise ("Desativado" ticked).
            if (textoDoValor(Dados.Cliente.value(u"ATIVO"_s)).isEmpty())
                Dados.Cliente.insert(u"ATIVO"_s, u"S"_s);
            // The customer's row goes first, since PGravaMvInteg reads it back from the database
            // further down.
            TClienteDao(conexao_).InsereColunas(Dados.Cliente);
            PGravaCompClie(cod, Dados);
            PGravaContasFiliais(cod);
            topicos_.Contatos.PGravaContatos(cod);
            PDesativaOutrosClientes();
            if (p.UsarInteg)
                PGravaMvInteg(cod, u"I"_s);
            // An inclusion is logged whatever UsarLog says; that parameter governs the log of
            // changes and deactivations.
            PGravaMovLog(cod, u"I"_s, QString());
            if (gravaEmail)
                topicos_.Contatos.PGravaEmailPrincipal(cod, visao_.Texto(u"EMail"_s));
            PAmarraFornecedor(cod);
        });
    } catch (const std::exception& e) {
        porta_.MostrarStatus(1, QString());
        // The number drawn went back with the rollback: the field shows what
        // was typed.
        visao_.DefinirTexto(u"CodCliente"_s, codigoDigitado);
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a inclusão do cliente:\r"_s + MensagemDe(e));
        return false;
    }
    // Emptied only after the transaction succeeded, so that a new try after an error still
    // deactivates the same customers.
    topicos_.Campos.ClientesADesativar.clear();
    porta_.PLimpaConsultas();
    // OrigemChamada carries data both ways: it comes in as "OS" and goes out holding the new
    // customer's code. It must be set before Fechar, and no message is shown on this path.
    if (OrigemChamada == u"OS"_s) {
        OrigemChamada = cod;
        estado_.Opcao.clear();
        porta_.Fechar();
        return true;
    }
    TMessageUtil::MostrarInformacao(u"O código deste cliente é "_s + cod, nullptr, u"Informação"_s);
    porta_.PExecutaOpcao();
    return true;
}

bool TGravacaoCliente::PAltera(TDadosCadClie& Dados)
{
    // The code is taken once, before any write, and identifies the customer throughout the save.
    const QString cod = codigo();
    const bool gravaEmail = emailParaGravar();
    const TParametrosGravacao p = parametros();
    // The registration sheet's question comes before anything is written.
    ficha_.PAtualizaFichaCadastral(cod);
    try {
        emTransacao([&] {
            ficha_.PGravaFichaCadastral(cod);
            TClienteDao clientes(conexao_);
            // The audit compares with the row as it was before this save.
            const QHash<QString, QVariant> armazenado = clientes.ColunasDoCliente(cod);
            clientes.AtualizaColunas(cod, Dados.Cliente);
            // A change writes these columns only while NF-e is in use, unlike an inclusion, which
            // writes them in any case.
            if (topicos_.Campos.NFeEmUso)
                PGravaCompClie(cod, Dados);
            PGravaContasFiliais(cod);
            topicos_.Contatos.PGravaContatos(cod);
            PDesativaOutrosClientes();
            if (p.UsarInteg)
                PGravaMvInteg(cod, u"A"_s);
            // Runs after the update but compares with armazenado, which was read before it;
            // reading the row here would show no difference.
            if (p.UsarLog)
                PGravaLogAlteracao(cod, u"A"_s, armazenado, Dados);
            PAmarraFornecedor(cod);
            if (gravaEmail) {
                // The main e-mail row is written when the e-mail changed
                // since the customer was shown, or when it has no contact.
                const auto contatos = TClientecontatosDao(conexao_).ContatosDoCliente(cod);
                const QString email = visao_.Texto(u"EMail"_s).trimmed();
                // Contacts are read after PGravaContatos, so this is the list as just saved. The
                // count is tested before GetItem(0), which needs at least one contact.
                if (!contatos || contatos->Count() == 0 ||
                    (!contatos->GetItem(0)->GetContato().trimmed().isEmpty() &&
                     email != topicos_.Contatos.EmailUltimoContatoLido().trimmed()))
                    topicos_.Contatos.PGravaEmailPrincipal(cod, email);
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a alteração do cliente:\r"_s + MensagemDe(e));
        return false;
    }
    // As in PInclui, the list survives a failed save and is dropped only after a successful one.
    topicos_.Campos.ClientesADesativar.clear();
    if (topicos_.Campos.ClienteSelecionado)
        porta_.PVoltaStatus();
    else
        porta_.PExecutaOpcao();
    return true;
}

// ------------------------------------------------------------ the satellites

void TGravacaoCliente::PGravaCompClie(const QString& CodCliente, const TDadosCadClie& Dados)
{
    // The NF-e address as typed, without its runs of blanks.
    QHash<QString, QVariant> colunas;
    for (auto it = Dados.Compclie.cbegin(); it != Dados.Compclie.cend(); ++it) {
        const QVariant& v = it.value();
        // Only text is cleaned; a value of another type passes unchanged, so that it does not
        // reach the database as a string.
        const bool texto = v.typeId() == QMetaType::QString;
        colunas.insert(it.key(), texto ? QVariant(TFuncoes::RemoverEspacosDuplos(v.toString())) : v);
    }
    TCompclieDao(conexao_).GravaColunas(CodCliente, colunas);
}

void TGravacaoCliente::PGravaContasFiliais(const QString& CodCliente)
{
    TCompclienteDao dao(conexao_);
    // The accounts are replaced as a whole: all are deleted and the filled ones inserted again, so
    // an account blanked on the screen disappears. The caller's transaction keeps the old ones if
    // an insert fails.
    dao.ExcluiContasDoCliente(CodCliente);
    bool algumaConta = false;
    for (const auto& [filial, conta] : topicos_.Contas.ContasParaGravar()) {
        if (conta.trimmed().isEmpty())
            continue;
        // Only the first two characters of filial are stored as the branch.
        dao.InsereConta(filial.left(2), CodCliente, conta.trimmed().toInt());
        algumaConta = true;
    }
    const QString contaContabil = visao_.Texto(u"CtCtBred"_s).trimmed();
    // The general account is a fallback: it is stored for the logged-in branch only when no branch
    // has an account of its own.
    if (!algumaConta && !contaContabil.isEmpty())
        dao.InsereConta(ValoresLogin().FilialLogada, CodCliente, contaContabil.toInt());
}

void TGravacaoCliente::PDesativaOutrosClientes()
{
    TClienteDao clientes(conexao_);
    // Only ATIVO is written, so the other columns of these customers stay as they are. Being part
    // of the save's transaction, they remain active if the save fails.
    for (const QString& outro : std::as_const(topicos_.Campos.ClientesADesativar))
        clientes.AtualizaColunas(outro, {{u"ATIVO"_s, u"N"_s}});
}

// The document goes in as digits only, so the punctuation typed in the field does not matter.
void TGravacaoCliente::PAmarraFornecedor(const QString& CodCliente)
{
    // The tie the supplier's and the CNPJ/CPF's checks left waiting.
    amarracao_.PGravaAmarracao(conexao_, CodCliente, FSomenteNumeros(visao_.Texto(u"CGCCPF"_s)));
}

// -------------------------------------------------------------- the journals

void TGravacaoCliente::PGravaMvInteg(const QString& CodCliente, const QString& Acao)
{
    // The customer's row as written (before it goes, in a deletion).
    TSQLQuery origem(conexao_);
    TClienteDao(conexao_).AbreCliente(origem, CodCliente);
    TSQLQuery destino(conexao_);
    TMvintegDao::PreparaInsercaoQuatroCampos(destino);
    PGravaMvIntegDbx(kTabelaLog, CodCliente, Acao, destino, origem);
}

void TGravacaoCliente::PGravaMovLog(const QString& CodCliente, const QString& Acao, const QString& Observacao)
{
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(kTabelaLog, CodCliente, Acao, log, Observacao);
}

void TGravacaoCliente::PGravaLogAlteracao(const QString& CodCliente, const QString& Acao,
                                          const QHash<QString, QVariant>& Armazenado, const TDadosCadClie& Dados)
{
    // Any action but "A" gives a single row without remark and does not look at the data, which is
    // why PExclui can pass empty values with "D".
    if (Acao != u"A"_s) {
        PGravaMovLog(CodCliente, Acao, QString());
        return;
    }
    QStringList observacoes;
    const QVariant limiteArmazenado = Armazenado.value(u"LIMITECREDITO"_s);
    // A NULL limit counts as 0, so saving 0 over NULL is not reported as a change.
    const double antes = limiteArmazenado.isNull() ? 0.0 : limiteArmazenado.toDouble();
    const double depois = Dados.Cliente.value(u"LIMITECREDITO"_s).toDouble();
    // Both sides are rounded to 2 decimals first, so 100.004 against 100.00 is no change, while
    // 100.00 against 150.00 is.
    if (FArredondaFormato(2, antes) != FArredondaFormato(2, depois))
        observacoes << u"Limite de credito alterado: "_s + textoDoValor(limiteArmazenado) + u" -> "_s
                           + visao_.Texto(u"LimiteCredito"_s);
    // A NULL stored flag reads as its default: active, not blocked.
    const QString ativoAntes = textoDoValor(Armazenado.value(u"ATIVO"_s)) == u"N"_s ? u"N"_s : u"S"_s;
    const QString bloqueadoAntes = textoDoValor(Armazenado.value(u"CLIBLOQUEADO"_s)) == u"S"_s ? u"S"_s : u"N"_s;
    // The new flags follow the same defaults as the stored ones: only "N" means inactive and only
    // "S" means blocked.
    const bool desativado = textoDoValor(Dados.Cliente.value(u"ATIVO"_s)) == u"N"_s;
    const bool bloqueado = textoDoValor(Dados.Cliente.value(u"CLIBLOQUEADO"_s)) == u"S"_s;
    // Only a change of state is reported: "S" to "N" gives the deactivation, "N" to "S" the
    // reactivation, and an unchanged flag gives nothing. The blocked flag below works the same
    // way.
    if (desativado && ativoAntes == u"S"_s)
        observacoes << u"Desativado cliente "_s + CodCliente;
    else if (!desativado && ativoAntes == u"N"_s)
        observacoes << u"Reativado cliente "_s + CodCliente;
    if (bloqueado && bloqueadoAntes == u"N"_s)
        observacoes << u"Bloqueado cliente "_s + CodCliente;
    else if (!bloqueado && bloqueadoAntes == u"S"_s)
        observacoes << u"Desbloqueado cliente "_s + CodCliente;
    // A save that touched neither the limit nor the flags still leaves one row, with an empty
    // remark. One that touched all three leaves three rows.
    if (observacoes.isEmpty())
        observacoes << QString();
    for (const QString& observacao : std::as_const(observacoes))
        PGravaMovLog(CodCliente, Acao, observacao);
}

// ---------------------------------------------------------------- deletion

bool TGravacaoCliente::possuiMovimentos(const QString& CodCliente)
{
    // Orders and outgoing invoices are searched with the code padded to 8 digits, "123" becoming
    // "00000123"; receivables and credits take the code as given. The search stops at the first
    // kind of movement found.
    const QString cod = FStrZero(CodCliente, 8);
    return consultas_.PossuiPedidos(cod) || consultas_.PossuiNotasSaida(cod) ||
           consultas_.PossuiMovimentosReceber(CodCliente) || TClienteDao(conexao_).PossuiCreditos(CodCliente);
}

void TGravacaoCliente::depoisDaExclusao()
{
    if (topicos_.Campos.ClienteSelecionado)
        porta_.PVoltaStatus();
    else
        porta_.PExecutaOpcao();
}

bool TGravacaoCliente::PExclui(bool Silencioso)
{
    Q_UNUSED(Silencioso);
    const QString cod = codigo();
    // A linked supplier rules out the deletion before anything else is asked, and the screen stays
    // as it is.
    if (!consultas_.FornecedorVinculado(cod).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Existe um ou mais fornecedor(es) associado(s) a este cliente.\rA exclusão não "
                                    u"será permitida."_s);
        return false;
    }
    const TParametrosGravacao p = parametros();
    // With movements on file the customer is kept, and the most the user can do here is deactivate
    // him.
    if (possuiMovimentos(cod)) {
        if (TMessageUtil::PerguntarPadraoNao(u"Cliente possui movimentos, não podendo assim ser excluído.\rDeseja "
                                             u"colocá-lo em situação 'desativado'?"_s,
                                             kConfirmacao)) {
            try {
                emTransacao([&] {
                    TClienteDao(conexao_).AtualizaColunas(cod, {{u"ATIVO"_s, u"N"_s}});
                    // Follows the update, so the row copied into the journal already has ATIVO as
                    // "N".
                    if (p.UsarInteg)
                        PGravaMvInteg(cod, u"A"_s);
                    // The deactivation keeps its audit row, under the action
                    // "D" and without a remark.
                    if (p.UsarLog)
                        PGravaLogAlteracao(cod, u"D"_s, {}, TDadosCadClie{});
                });
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a alteração do cliente:\r"_s + MensagemDe(e));
                return false;
            }
        }
        // Reached after a deactivation and after a No alike; only an error skips it.
        depoisDaExclusao();
        // False even when the customer was deactivated, since the result speaks of a deletion
        // only.
        return false;
    }
    bool excluido = false;
    if (TMessageUtil::PerguntarPadraoNao(u"Confirma exclusão deste cliente?"_s, kConfirmacao)) {
        try {
            emTransacao([&] {
                // Must come before ExcluiCliente, because the journal is filled from the
                // customer's row, which is gone afterwards.
                if (p.UsarInteg)
                    PGravaMvInteg(cod, u"E"_s);
                PGravaMovLog(cod, u"E"_s, QString());
                TClienteDao(conexao_).ExcluiCliente(cod);
                TClientecontatosDao(conexao_).ExcluiContatos(cod);
                TCompclieDao(conexao_).ExcluiDoCliente(cod);
                // The supplier's code is taken from the screen and padded to 6 digits, so "123" is
                // passed as "000123"; with the field blank this step is skipped.
                const QString fornecedor = visao_.Texto(u"CodFornec"_s).trimmed();
                if (!fornecedor.isEmpty())
                    amarracao_.AmarraClienteFornecedor(conexao_, QString(), FStrZero(fornecedor, 6));
            });
            // Set only once emTransacao has returned, so an error while committing cannot be
            // reported as a deletion.
            excluido = true;
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a exclusão do cliente:\r"_s + MensagemDe(e));
            return false;
        }
    }
    // Also runs when the user answered No; excluido is then still false.
    depoisDaExclusao();
    return excluido;
}
