/*
 * Reads the supplier from the screen and saves, deactivates or deletes it, each inside one
 * transaction on the connection given. PInclui and PAltera build a TFornecedor with
 * FornecedorDaTela, write the row and the topics' rows, then the audit and integration rows. The
 * private helpers open no transaction themselves, so they belong inside the work handed to
 * emTransacao. A throw in that work is caught by the public method, which shows the message
 * instead of passing it on. The pending customer link in estado_ is read during the save and
 * cleared after it has succeeded, so a failed save keeps it for the next try.
 */
#include "registers/partners/gravacao_fornecedor.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/numeracao_fornecedor.h"
#include "registers/partners/topicos_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/mvinteg_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTabelaGravacaoForne = u"Fornece"_s;
const QString kAlertaGravacaoForne = u"Alerta"_s;
const QString kConfirmacaoGravacaoForne = u"Confirmação"_s;

double comissaoGravacaoForne(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(u'.');
    t.replace(u',', u'.');
    return t.toDouble();
}

}  // namespace

TGravacaoFornecedor::TGravacaoFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, TCustomConnection* Conexao,
                                         TTopicosGravacaoFornecedor Topicos)
    : visao_(Visao), estado_(Estado), conexao_(Conexao), topicos_(Topicos), consultas_(Conexao)
{
}

// Without a PARACAD record the defaults stand: an empty company supplier code and integration off.
TGravacaoFornecedor::TParametrosGravacao TGravacaoFornecedor::parametros() const
{
    TParametrosGravacao p;
    if (const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad()) {
        p.CodFornecEmp = paracad->GetCodfornecemp().trimmed();
        p.UsarInteg = paracad->GetUsarinteg() == u"S"_s;
    }
    return p;
}

void TGravacaoFornecedor::emTransacao(const std::function<void()>& Trabalho)
{
    conexao_->ExecutarEmTransacao(Trabalho);
}

// The code padded with zeros to six digits, so "123" typed becomes "000123". Reads, writes and log
// rows all use this padded form.
QString TGravacaoFornecedor::codigo() const
{
    return FStrZero(visao_.Texto(u"CodFornec"_s), 6);
}

TFornecedor TGravacaoFornecedor::FornecedorDaTela() const
{
    // Field names are passed as UTF-16 literals, and each text read through here comes trimmed.
    const auto t = [this](const char16_t* Nome) { return visao_.Texto(QString::fromUtf16(Nome)).trimmed(); };
    TFornecedor f;
    f.SetCodfornec(codigo());
    // The screen asks the opposite of what the row stores: "S" in Desativado gives ATIVO "N", and
    // any other text gives "S".
    f.SetAtivo(visao_.Texto(u"Desativado"_s) == u"S"_s ? u"N"_s : u"S"_s);
    f.SetNome(t(u"Nome"));
    f.SetNomefantasia(t(u"NomeFantasia"));
    f.SetCodtipo(t(u"CodTipo"));
    f.SetEndereco(t(u"Endereco"));
    f.SetComplemento(t(u"Complemento"));
    f.SetNumero(t(u"Numero"));
    f.SetBairro(t(u"Bairro"));
    f.SetEstado(t(u"Estado"));
    f.SetCodcidade(t(u"CodCidade"));
    f.SetCep(FSomenteNumeros(t(u"Cep")));
    f.SetFone(FSomenteNumeros(t(u"Fone")));
    f.SetFax(FSomenteNumeros(t(u"Fax")));
    f.SetCelular(FSomenteNumeros(t(u"Celular")));
    f.SetPessoa_fj(t(u"CodTipoPes"));
    // Only the mask characters are removed, so "12.345.678/0001-95" is stored as "12345678000195".
    // Any other character typed stays in the document.
    QString documento = t(u"CGCCPF");
    documento.remove(u'.').remove(u'-').remove(u'/');
    f.SetCgccpf(documento);
    f.SetInscest(t(u"InscEst"));
    f.SetContato(t(u"Contato"));
    f.SetHomepage(t(u"HomePage"));
    f.SetEmail(t(u"EMail"));
    f.SetInscmunicipal(t(u"InscMun"));
    f.SetCampolivre1(t(u"CampoLivre1"));
    f.SetCampolivre2(t(u"CampoLivre2"));
    // Read without the trimming lambda, so leading and trailing blanks and line breaks of the note
    // are kept.
    f.SetObservacao(visao_.Texto(u"Observacao"_s));
    f.SetCtctbred(t(u"ContaRedu"));
    f.SetContacx(FSomenteNumeros(t(u"ContaCx")));
    f.SetTipofornece(t(u"TipoFornec"));
    f.SetComissao(comissaoGravacaoForne(t(u"ComissaoPerc")));
    // A negative index, as for a list with nothing chosen, is stored as 0 here. The regime and its
    // detail below are stored with the index just as the screen gives it.
    f.SetIdentificacao(std::max(0, visao_.Indice(u"cmbIdentificacao"_s)));
    f.SetCaracteristica_Tributaria(topicos_.Caracteristica.CodigoEscolhido());
    f.SetRegimeTributario(visao_.Indice(u"cmbRegime"_s));
    f.SetDetalhe_Regime(visao_.Indice(u"cmbDetalhe"_s));
    f.SetCodcliente(t(u"CodCliente"));
    return f;
}

void TGravacaoFornecedor::gravaPendencias(const QString& CodFornec)
{
    // The customer link the checks decided goes with the supplier.
    if (estado_.Vinculo.Pendente)
        topicos_.Vinculo.GravarVinculoPendente(CodFornec);
}

// Copies the supplier's row, opened in origem, into the integration journal. The row must
// therefore be in the table at this moment: after the insert in an inclusion, before the delete in
// an exclusion.
void TGravacaoFornecedor::gravaMvInteg(const QString& CodFornec, const QString& Acao)
{
    TSQLQuery origem(conexao_);
    TFornecedorDaoImpl(conexao_).AbreFornecedor(origem, CodFornec);
    TSQLQuery destino(conexao_);
    TMvintegDao::PreparaInsercaoQuatroCampos(destino);
    PGravaMvIntegDbx(kTabelaGravacaoForne, CodFornec, Acao, destino, origem);
}

void TGravacaoFornecedor::gravaMovLog(const QString& CodFornec, const QString& Acao)
{
    // Written only with PARACAD.UsarLog "S" (PGravaMovLogDbx looks).
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(kTabelaGravacaoForne, CodFornec, Acao, log, QString());
}

// ------------------------------------------------------------------- OK

bool TGravacaoFornecedor::PInclui()
{
    // Kept before the drawn code overwrites the field, both as the fallback code and to put the
    // field back after a failure.
    const QString codigoDigitado = visao_.Texto(u"CodFornec"_s);
    const TParametrosGravacao p = parametros();
    QString cod;
    try {
        emTransacao([&] {
            // Drawn inside the transaction so that a failed save also gives the number back. An
            // empty result means that no code was drawn, and the typed one, padded to six digits,
            // is used.
            cod = TNumeracaoFornecedor(conexao_).ForneceAfterInsert(p.CodFornecEmp, ValoresLogin().FilialLogada);
            if (cod.isEmpty())
                cod = FStrZero(codigoDigitado, 6);
            // Must come before FornecedorDaTela, which takes the code from this field; otherwise
            // the row would carry the typed code and the satellites the drawn one.
            visao_.DefinirTexto(u"CodFornec"_s, cod);
            TFornecedor f = FornecedorDaTela();
            // A new supplier starts active, whatever Desativado says on the screen.
            f.SetAtivo(u"S"_s);
            const QString cliente = f.GetCodcliente();
            if (!cliente.isEmpty())
                TClienteDao(conexao_).GravaFornecedorCliente(cod, cliente);
            TFornecedorDaoImpl fornecedores(conexao_);
            // FORNECE has no key of its own in the database: a code another
            // station took meanwhile fails the save here.
            if (fornecedores.RetornaFornecedor(cod))
                throw Exception(u"Código já cadastrado."_s);
            fornecedores.InsereFornecedor(f);
            topicos_.Contas.Gravar(cod);
            topicos_.ContatosLinhas.Gravar(cod);
            gravaPendencias(cod);
            // The log rows come last; gravaMvInteg reads back the row inserted above, on the same
            // connection and before the commit.
            gravaMovLog(cod, u"I"_s);
            if (p.UsarInteg)
                gravaMvInteg(cod, u"I"_s);
        });
    } catch (const std::exception& e) {
        // The code drawn went back with the rollback: the field shows what
        // was typed.
        visao_.DefinirTexto(u"CodFornec"_s, codigoDigitado);
        TMessageUtil::MostrarAlerta(u"Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \r"_s + MensagemDe(e),
                                    nullptr, kAlertaGravacaoForne);
        return false;
    }
    // Reached only after the transaction has ended well, so the link decided by the checks isn't
    // written again by a later save.
    estado_.Vinculo = {};
    TMessageUtil::MostrarInformacao(
        u"O código do fornecedor "_s + visao_.Texto(u"Nome"_s).trimmed() + u" é '"_s + cod + u"'."_s);
    return true;
}

bool TGravacaoFornecedor::PAltera()
{
    const QString cod = codigo();
    const TParametrosGravacao p = parametros();
    try {
        emTransacao([&] {
            // The field gets the padded code, so the screen and the row agree.
            visao_.DefinirTexto(u"CodFornec"_s, cod);
            const TFornecedor f = FornecedorDaTela();
            topicos_.Contas.Gravar(cod);
            // No row updated means that the supplier is gone from the table. The throw also undoes
            // the accounts already written just above.
            if (TFornecedorDaoImpl(conexao_).AtualizaFornecedor(f) == 0)
                throw Exception(u"Fornecedor não cadastrado."_s);
            topicos_.ContatosLinhas.Gravar(cod);
            gravaPendencias(cod);
            gravaMovLog(cod, u"A"_s);
            // The peer reads an alteration as an inclusion of the row.
            if (p.UsarInteg)
                gravaMvInteg(cod, u"I"_s);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            u"Atenção: Ocorreu um erro ao fazer a alteracão no fornecedor : \r"_s + MensagemDe(e), nullptr,
            kAlertaGravacaoForne);
        return false;
    }
    estado_.Vinculo = {};
    return true;
}

// ------------------------------------------------------------- deletion

void TGravacaoFornecedor::PVerificaVinculoCliente(const QString& CodFornec)
{
    // The query is limited to 10 customers, which is what the note at the end of the message tells
    // the user.
    const QStringList clientes = consultas_.ClientesVinculados(CodFornec, 10);
    if (clientes.isEmpty())
        return;
    throw Exception(u"O fornecedor não pode ser excluído porque está vinculado ao(s) cliente(s) abaixo:\n\n"_s +
                    clientes.join(u'\n') + u"\n\nOBS: Listagem limitada a 10 registros por vez."_s);
}

// Payables answer at once, before the other queries and without the carrier warning. The invoice
// results are held back until the carrier has been looked up, so a supplier with both invoices and
// a carrier still gets the warning.
bool TGravacaoFornecedor::FExisteMovimentacao(const QString& CodFornec)
{
    if (consultas_.PossuiPagamentos(CodFornec))
        return true;
    const bool notas = consultas_.PossuiNotasEntrada(CodFornec);
    const bool notasMateriais = consultas_.PossuiNotasEntradaMateriais(CodFornec);
    if (consultas_.PossuiTransportadora(CodFornec)) {
        TMessageUtil::MostrarAlerta(u"Este Fornecedor está vinculado ao cadastro de uma Transportadora.\rA exclusão do "
                                    u"Fornecedor só poderá ocorrer se a Transportadora for excluída antes."_s);
        return true;
    }
    return notas || notasMateriais;
}

// The refusals come in order: linked customers, the user's level, the B2B guard, the user's own
// answer. After that, a supplier with movements can only be deactivated, and one without them is
// deleted. Only the first step returns VinculadoACliente; a declined question or a failed
// transaction returns Concluida as well, so that value doesn't prove that the row is gone.
TGravacaoFornecedor::TFimExclusao TGravacaoFornecedor::PExclui(const QString& NivelForm)
{
    const QString cod = codigo();
    try {
        PVerificaVinculoCliente(cod);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return TFimExclusao::VinculadoACliente;
    }
    // The guard is asked only when the level contains "3", as || stops at the first condition that
    // holds.
    if (!NivelForm.contains(u'3') || !topicos_.GuardaB2B.PodeExcluirFornecedor(cod))
        return TFimExclusao::Concluida;
    if (!TMessageUtil::Perguntar(u"Confirma a exclusão deste fornecedor?"_s, kConfirmacaoGravacaoForne))
        return TFimExclusao::Concluida;
    const TParametrosGravacao p = parametros();
    if (FExisteMovimentacao(cod)) {
        if (!TMessageUtil::Perguntar(u"Existem movimentos para este fornecedor.\rDeseja desativá-lo?"_s))
            return TFimExclusao::Concluida;
        try {
            emTransacao([&] {
                // With no row changed the work just returns: nothing is undone, and no audit or
                // integration row is written.
                if (TFornecedorDaoImpl(conexao_).DesativaFornecedor(cod) == 0)
                    return;
                // The audit tells a deactivation apart with "D", while the integration row reports
                // it as the alteration "A".
                gravaMovLog(cod, u"D"_s);
                if (p.UsarInteg)
                    gravaMvInteg(cod, u"A"_s);
            });
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(
                u"Atenção: Ocorreu um erro ao fazer com que o fornecedor fique desativado : \r"_s + MensagemDe(e),
                nullptr, kAlertaGravacaoForne);
        }
        return TFimExclusao::Concluida;
    }
    // The linked customer is taken from the screen field, so the field must still show the
    // supplier being deleted.
    const QString cliente = visao_.Texto(u"CodCliente"_s).trimmed();
    try {
        emTransacao([&] {
            gravaMovLog(cod, u"E"_s);
            // Journaled from the row before it goes.
            if (p.UsarInteg)
                gravaMvInteg(cod, u"E"_s);
            TFornecedorDaoImpl(conexao_).ExcluiFornecedor(cod);
            // The customer that was the same party loses its link with it.
            if (!cliente.isEmpty())
                topicos_.Vinculo.AmarraFornecedorCliente(QString(), cliente);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Atenção: Ocorreu um erro ao fazer a exclusão do fornecedor : \r"_s + MensagemDe(e),
                                    nullptr, kAlertaGravacaoForne);
    }
    return TFimExclusao::Concluida;
}
