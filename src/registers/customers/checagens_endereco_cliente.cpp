/*
 * Checks and normalises the address fields of the customer form: main, billing, delivery and NF-e.
 * The checks read and write controls by name through the view and answer true to accept. A refusal
 * normally goes through falha, which brings a tab forward, focuses the field and answers false, so
 * the messages come from the callers. Two helpers answer the other way round: true from
 * FValidaCaracteresArquivo or FVerificaCidadeSemCodMunicipio means refusal. Lookups build a
 * TConsultasClientes on the shared connection at the moment of need, and when enderecoUnico holds,
 * some NF-e checks judge the main address instead.
 */
#include "registers/customers/checagens_endereco_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/consultas_clientes.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAbaDadosIniciaisEndereco = u"Dados Iniciais"_s;
// Used both to bring the tab forward and, in FValidaCidadeNfe, to compare with AbaAtual(), so the
// text must match the view's tab name exactly.
const QString kAbaCobrancaEntregaNfeEndereco = u"Cobrança/Entrega/NF-e"_s;
const QString kCaixaAlertaEndereco = u"Alerta"_s;
// Compared with the last key in the shared state, which lets FValidaCidadeNfe run its final check
// only on Enter.
constexpr int kTeclaEnterEndereco = 13;

// Removes spaces alone; a hyphen stays and counts in the lengths the callers measure.
QString cepSemBrancos(const QString& Texto)
{
    return QString(Texto).remove(u' ');
}

// Serves the blank test: a CEP holding only its hyphen and spaces, such as "     -   ", comes out
// empty.
QString cepSemHifen(const QString& Texto)
{
    return QString(Texto).remove(u'-').trimmed();
}

}  // namespace

// Runs no query and touches no control. The switches the checks consult, such as utilizaREDF_ and
// bloqueiaCepNaoCadastrado_, are not set here.
TChecagensEnderecoCliente::TChecagensEnderecoCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                                     TSQLConnection* Conexao)
    : visao_(Visao), estado_(Estado), conexao_(Conexao)
{
}

// Always answers false, so a caller can refuse with a single return. The tab comes first because a
// control on a hidden page normally cannot take the focus.
bool TChecagensEnderecoCliente::falha(const QString& Aba, const QString& Controle)
{
    visao_.MostrarAba(Aba);
    visao_.Focar(Controle);
    return false;
}

// Only an exact "S" counts as a single address; an empty or any other text means the NF-e address
// stands on its own.
bool TChecagensEnderecoCliente::enderecoUnico() const
{
    return visao_.Texto(u"chkEnderecoUnico"_s) == u"S"_s;
}

// A non-blank text normalised in its field; whether it was not blank.
bool TChecagensEnderecoCliente::normaliza(const QString& Controle)
{
    const QString texto = visao_.Texto(Controle);
    // Text made only of spaces is left as typed, and the false lets FValidaEnderecoNfe skip its
    // character check.
    if (texto.trimmed().isEmpty())
        return false;
    // The result goes back into the field, so callers must read the field again to check the
    // normalised text.
    visao_.DefinirTexto(Controle, TFuncoes::NormalizarTexto(texto));
    return true;
}

// Tests blank, then length, then registration. The database is asked only when
// bloqueiaCepNaoCadastrado_ is on; otherwise a long enough CEP is accepted without a lookup.
// Failures inside leave as an Exception, not as false.
bool TChecagensEnderecoCliente::FValidaCep()
{
    try {
        const QString cep = visao_.Texto(u"Cep"_s);
        const QString digitado = cepSemBrancos(cep);
        if (cepSemHifen(cep).isEmpty()) {
            TMessageUtil::MostrarAlerta(u"O CEP não pode ficar em branco."_s);
            return falha(kAbaDadosIniciaisEndereco, u"Cep"_s);
        }
        // Seven characters or fewer after removing spaces count as incomplete: "12345" goes to the
        // message about missing digits.
        if (digitado.size() > 7) {
            if (!bloqueiaCepNaoCadastrado_)
                return true;
            if (TConsultasClientes(conexao_).CepCadastrado(digitado))
                return true;
            TMessageUtil::MostrarAlerta(u"CEP não cadastrado.\rPara cadastrá-lo, acesse: "_s
                                        + u"Cadastros > Clientes > CEP"_s + u"."_s);
            return falha(kAbaDadosIniciaisEndereco, u"Cep"_s);
        }
        TMessageUtil::MostrarAlerta(u"Preencha todos os dígitos do CEP."_s);
        return falha(kAbaDadosIniciaisEndereco, u"Cep"_s);
    } catch (const EMovanta& e) {
        // An EMovanta keeps its own class name in the new text, while other standard exceptions
        // are reported under the fixed word "Exception".
        throw Exception(u"Houve um problema ao validar o CEP.\r"_s + e.Message() + u"\r"_s
                        + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao validar o CEP.\r"_s + MensagemDe(e) + u"\rException"_s);
    }
}

// A blank required field does not end the check: the refusal is kept in resultado while the
// character check and normalisation still run. A disabled field may be blank, but its characters
// are checked all the same.
bool TChecagensEnderecoCliente::FValidaBairro()
{
    bool resultado = true;
    if (visao_.Habilitado(u"Bairro"_s) && visao_.Texto(u"Bairro"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Bairro não pode ficar em branco."_s);
        falha(kAbaDadosIniciaisEndereco, u"Bairro"_s);
        resultado = false;
    }
    if (FValidaCaracteresArquivo(visao_.Texto(u"Bairro"_s), u"Bairro"_s))
        return falha(kAbaDadosIniciaisEndereco, u"Bairro"_s);
    normaliza(u"Bairro"_s);
    return resultado;
}

// Serves the main number and those of the other addresses, with Edit naming the control. Just the
// first failing rule gives a message: "123456" stops at the limit of five characters and never
// reaches the fiscal rule.
bool TChecagensEnderecoCliente::FValidaNumero(const QString& Edit)
{
    if (!visao_.Habilitado(Edit))
        return true;
    const QString numero = visao_.Texto(Edit).trimmed();
    QString mensagem;
    if (numero.isEmpty())
        mensagem = u"Número não pode ficar em branco."_s;
    else if (numero.size() > 5)
        mensagem = u"Número não pode ter mais do que 5 caracteres."_s;
    else if ((utilizaNFeNFSe_ || configuracoesFiscais::FUtilizaREDF(conexao_)) && FSomenteNumeros(numero).isEmpty()
             && numero.toUpper() != u"SN"_s)
        mensagem = u"O campo \"Número\" e \"Número da NF\" devem conter somente números ou \"SN\" no caso de não "
                   u"possuir."_s;
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(mensagem);
    // The main number stands on the first tab, the other three on the
    // addresses' tab.
    return falha(Edit == u"edtNumero"_s ? kAbaDadosIniciaisEndereco : kAbaCobrancaEntregaNfeEndereco, Edit);
}

bool TChecagensEnderecoCliente::FValidaCidadeCodMunicipio(const QString& Edit)
{
    // True from the helper means the city lacks its municipality code, hence the negation.
    if (!FVerificaCidadeSemCodMunicipio(visao_.Texto(Edit), CodigoCidade))
        return true;
    TMessageUtil::MostrarInformacao(
        u"Não é possível associar ao cliente uma cidade que não possua código do município informado em seu "
        u"cadastro.\rInforme outra cidade ou acesse o cadastro da cidade que está sendo utilizada e informe o "
        u"código do município."_s);
    if (Edit == u"CodCidade"_s)
        visao_.MostrarAba(kAbaDadosIniciaisEndereco);
    else if (Edit == u"CodCidadeCob"_s || Edit == u"CodCidadeEnt"_s)
        visao_.MostrarAba(kAbaCobrancaEntregaNfeEndereco);
    visao_.Focar(Edit);
    return false;
}

// The exemption for "EX" reads the main address's Estado, whichever address the city code came
// from, and avoids the query.
bool TChecagensEnderecoCliente::FVerificaCidadeSemCodMunicipio(const QString& Codigo, TipoCodigoCidade Tipo)
{
    if (visao_.Texto(u"Estado"_s).trimmed() == u"EX"_s)
        return false;
    return TConsultasClientes(conexao_).CidadeSemCodMunicipio(Codigo, Tipo);
}

// The required and length rules apply only while EnderecoNfe is enabled, and to the main address
// when it is the single one. Lengths from 2 to 60 pass: 60 characters are accepted, 61 refused.
// The later normalisation and character check always work on EnderecoNfe itself.
bool TChecagensEnderecoCliente::FValidaEnderecoNfe()
{
    if (visao_.Habilitado(u"EnderecoNfe"_s)) {
        const bool unico = enderecoUnico();
        const QString campo = unico ? u"Endereco"_s : u"EnderecoNfe"_s;
        const QString rotulo = unico ? u"Endereço"_s : u"Endereço NFe"_s;
        const QString endereco = visao_.Texto(campo);
        QString mensagem;
        if (endereco.isEmpty())
            mensagem = rotulo + u" não pode ficar em branco."_s;
        else if (endereco.size() > 60)
            mensagem = rotulo + u" não pode ter mais do que 60 caracteres."_s;
        else if (endereco.size() == 1)
            mensagem = rotulo + u" não pode ter apenas 1 caractere."_s;
        if (!mensagem.isEmpty()) {
            TMessageUtil::MostrarAlerta(mensagem);
            return falha(unico ? kAbaDadosIniciaisEndereco : kAbaCobrancaEntregaNfeEndereco, campo);
        }
    }
    if (normaliza(u"EnderecoNfe"_s)
        && FValidaCaracteresArquivo(visao_.Texto(u"EnderecoNfe"_s), u"Endereço da nota fiscal eletrônica"_s))
        return falha(kAbaCobrancaEntregaNfeEndereco, u"EnderecoNfe"_s);
    return true;
}

// Normalises first so that the character check sees the text that will stay in the field. A blank
// complement is refused only with utilizaREDF_ on and the field enabled.
bool TChecagensEnderecoCliente::FValidaComplementoNfe()
{
    normaliza(u"ComplementoNfe"_s);
    if (FValidaCaracteresArquivo(visao_.Texto(u"ComplementoNfe"_s), u"Complemento de endereço da NFE"_s))
        return falha(kAbaCobrancaEntregaNfeEndereco, u"ComplementoNfe"_s);
    if (utilizaREDF_ && visao_.Habilitado(u"ComplementoNfe"_s) && visao_.Texto(u"ComplementoNfe"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Complemento não pode ficar em branco."_s);
        return falha(kAbaCobrancaEntregaNfeEndereco, u"ComplementoNfe"_s);
    }
    return true;
}

bool TChecagensEnderecoCliente::FValidaBairroNfe()
{
    if (!visao_.Habilitado(u"edtBairroNfe"_s))
        return true;
    // Normalises the NF-e field even when the main Bairro is the one judged below.
    normaliza(u"edtBairroNfe"_s);
    const bool unico = enderecoUnico();
    const QString campo = unico ? u"Bairro"_s : u"edtBairroNfe"_s;
    const QString aba = unico ? kAbaDadosIniciaisEndereco : kAbaCobrancaEntregaNfeEndereco;
    const QString bairro = visao_.Texto(campo).trimmed();
    QString mensagem;
    if (bairro.isEmpty())
        mensagem = unico ? u"Bairro não pode ficar em branco."_s : u"Bairro NFe não pode ficar em branco."_s;
    else if (FValidaCaracteresArquivo(bairro,
                                      unico ? u"Bairro principal"_s : u"Bairro da nota fiscal eletrônica"_s))
        return falha(aba, campo);
    else if (bairro.size() > 30)
        mensagem = unico ? u"Bairro não pode ter mais do que 30 caracteres."_s
                         : u"Bairro NFe não pode ter mais do que 30 caracteres."_s;
    else if (bairro.size() == 1)
        mensagem = unico ? u"Bairro não pode ter apenas 1 caractere."_s
                         : u"Bairro NFe não pode ter apenas 1 caractere."_s;
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(mensagem);
    return falha(aba, campo);
}

// Tests presence only, state before city, and stops at the first blank; whether the values are
// registered is left to FValidaEstadoNfe and FValidaCidadeNfe.
bool TChecagensEnderecoCliente::FValidaEstadoCidadeNfe()
{
    if (visao_.Habilitado(u"edtEstadoNfe"_s) && visao_.Texto(u"edtEstadoNfe"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O estado não pode ficar em branco."_s, nullptr, kCaixaAlertaEndereco);
        return falha(kAbaCobrancaEntregaNfeEndereco, u"edtEstadoNfe"_s);
    }
    if (visao_.Habilitado(u"edtCodCidadeNfe"_s) && visao_.Texto(u"edtCodCidadeNfe"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O código da cidade não pode ficar em branco."_s, nullptr, kCaixaAlertaEndereco);
        return falha(kAbaCobrancaEntregaNfeEndereco, u"edtCodCidadeNfe"_s);
    }
    return true;
}

bool TChecagensEnderecoCliente::FValidaEstadoNfe()
{
    if (!visao_.Habilitado(u"edtEstadoNfe"_s))
        return true;
    const QString estado = visao_.Texto(u"edtEstadoNfe"_s);
    QString mensagem;
    if (estado.isEmpty())
        mensagem = u"Estado não pode ficar em branco."_s;
    else if (!TConsultasClientes(conexao_).EstadoCadastrado(estado))
        mensagem = u"Estado não cadastrado."_s;
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(mensagem, nullptr, kCaixaAlertaEndereco);
    // Empties the refused state, so an unregistered one does not remain in the field, where the
    // city lookup would read it.
    visao_.DefinirTexto(u"edtEstadoNfe"_s, QString());
    return falha(kAbaCobrancaEntregaNfeEndereco, u"edtEstadoNfe"_s);
}

// Lays out the code, shows the city's name, then decides. An unknown city is tolerated when Opcao
// is "C" or "P"; in other modes it is refused and the code emptied.
bool TChecagensEnderecoCliente::FValidaCidadeNfe()
{
    if (!visao_.Habilitado(u"edtCodCidadeNfe"_s))
        return true;
    const bool pickerFocado = visao_.Focado() == u"cmbMostraCidadeNfe"_s;
    // An empty code passes unless the focus is on the city picker, in which case the lookup goes
    // ahead.
    if (visao_.Texto(u"edtCodCidadeNfe"_s).isEmpty() && !pickerFocado)
        return true;
    const QString codigo = FStrZero(visao_.Texto(u"edtCodCidadeNfe"_s), 5);
    // Written back before the lookup, so the field and the query hold the same code.
    visao_.DefinirTexto(u"edtCodCidadeNfe"_s, codigo);
    // The picker lists the cities of the NF-e state and shows the code's.
    QString nome;
    const bool achou = TConsultasClientes(conexao_).NomeCidade(codigo, visao_.Texto(u"edtEstadoNfe"_s), nome);
    // Runs before achou is tested, so the picker's text is replaced even when the search fails.
    visao_.DefinirTexto(u"cmbMostraCidadeNfe"_s, nome);
    if (!achou && estado_.Opcao != u"C"_s && estado_.Opcao != u"P"_s) {
        TMessageUtil::MostrarAlerta(u"Cidade não cadastrada."_s, nullptr, kCaixaAlertaEndereco);
        visao_.DefinirTexto(u"edtCodCidadeNfe"_s, QString());
        visao_.MostrarAba(kAbaCobrancaEntregaNfeEndereco);
        // The focus moves only if the view really changed to the tab.
        if (visao_.AbaAtual() == kAbaCobrancaEntregaNfeEndereco)
            visao_.Focar(u"edtCodCidadeNfe"_s);
        return false;
    }
    // The municipality code is demanded only while inserting or altering and when the last key was
    // Enter; leaving the field another way skips this check.
    if ((estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) && estado_.UltimaTecla == kTeclaEnterEndereco
        && !FValidaCidadeCodMunicipio(u"edtCodCidadeNfe"_s))
        return false;
    return true;
}

// With address, district, state and number all empty there is no NF-e address to complete, so it
// passes; a CEP typed alone does not count. Otherwise both a full CEP and a number are required.
bool TChecagensEnderecoCliente::FValidaCepNumeroNfe()
{
    if (visao_.Texto(u"EnderecoNfe"_s).isEmpty() && visao_.Texto(u"edtBairroNfe"_s).isEmpty()
        && visao_.Texto(u"edtEstadoNfe"_s).isEmpty() && visao_.Texto(u"NumeroNfe"_s).isEmpty())
        return true;
    const QString cep = visao_.Texto(u"edtCepNfe"_s);
    if (cepSemHifen(cep).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O CEP não pode ficar em branco."_s);
    } else if (cepSemBrancos(cep).size() == 8) {
        if (!visao_.Texto(u"NumeroNfe"_s).isEmpty())
            return true;
        visao_.MostrarAba(kAbaCobrancaEntregaNfeEndereco);
        visao_.Focar(u"NumeroNfe"_s);
        TMessageUtil::MostrarAlerta(u"Informe o número referente ao endereço da nota fiscal eletrônica."_s);
    } else {
        TMessageUtil::MostrarAlerta(u"Preencha todos os dígitos do CEP."_s);
    }
    return falha(kAbaCobrancaEntregaNfeEndereco, u"edtCepNfe"_s);
}

// Shared by billing and delivery: Grupo names the controls and Mensagem is the text for a missing
// number. A group whose address, district, state and number are all empty passes, whatever its CEP
// holds.
bool TChecagensEnderecoCliente::validaEnderecoGrupo(const TGrupoEndereco& Grupo, const QString& Mensagem)
{
    const QString& Numero = Grupo.Numero;
    if (visao_.Texto(Grupo.Endereco).isEmpty() && visao_.Texto(Grupo.Bairro).isEmpty()
        && visao_.Texto(Grupo.Estado).isEmpty() && visao_.Texto(Numero).isEmpty())
        return true;
    const QString& cepCampo = Grupo.Cep;
    const QString cep = visao_.Texto(cepCampo);
    // A bad CEP is only remembered here, because the number must still be tested. If both fail,
    // the missing number decides where the focus goes.
    bool avisouCep = false;
    if (cepSemHifen(cep).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O CEP não pode ficar em branco."_s);
        avisouCep = true;
    }
    if (cepSemBrancos(cep).size() != 8) {
        TMessageUtil::MostrarAlerta(u"Preencha todos os dígitos do CEP."_s);
        avisouCep = true;
    }
    if (visao_.Texto(Numero).isEmpty()) {
        visao_.MostrarAba(kAbaCobrancaEntregaNfeEndereco);
        visao_.Focar(Numero);
        TMessageUtil::MostrarAlerta(Mensagem);
        return false;
    }
    if (avisouCep)
        return falha(kAbaCobrancaEntregaNfeEndereco, cepCampo);
    return true;
}

bool TChecagensEnderecoCliente::FValidaEnderecoCob()
{
    // The names are matched to the group's members by position, so their order must follow the
    // struct's declaration; the same holds for the delivery group.
    return validaEnderecoGrupo({u"EnderecoCob"_s, u"BairroCob"_s, u"EstadoCob"_s, u"edtNumeroCob"_s, u"CepCob"_s},
                               u"Informe o número referente ao endereço de cobrança."_s);
}

bool TChecagensEnderecoCliente::FValidaEnderecoEnt()
{
    return validaEnderecoGrupo({u"EnderecoEnt"_s, u"BairroEnt"_s, u"EstadoEnt"_s, u"edtNumeroEnt"_s, u"CepEnt"_s},
                               u"Informe o número referente ao endereço de entrega."_s);
}

// Judges the district exactly as typed, without normalising it, and has no rule for blank or
// length.
bool TChecagensEnderecoCliente::FValidaBairroCob()
{
    if (FValidaCaracteresArquivo(visao_.Texto(u"BairroCob"_s), u"Bairro de cobrança"_s))
        return falha(kAbaCobrancaEntregaNfeEndereco, u"BairroCob"_s);
    return true;
}

// Normalises before the character check, so the text judged is the one left in the field.
bool TChecagensEnderecoCliente::FValidaBairroEnt()
{
    normaliza(u"BairroEnt"_s);
    if (FValidaCaracteresArquivo(visao_.Texto(u"BairroEnt"_s), u"Bairro de entrega"_s))
        return falha(kAbaCobrancaEntregaNfeEndereco, u"BairroEnt"_s);
    return true;
}

// Always answers true: it only rewrites the field and cannot stop a sequence of checks. A blank
// complement is left alone.
bool TChecagensEnderecoCliente::FNormalizaComplemento()
{
    normaliza(u"edtComplemento"_s);
    return true;
}

bool TChecagensEnderecoCliente::FNormalizaComplementoEnt()
{
    normaliza(u"edtComplementoEnt"_s);
    return true;
}
