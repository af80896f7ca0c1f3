#include "registers/customers/checagens_campos_cliente.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "access/menu/niveis_acesso_menu.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades_dao.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

// The parameters read on the checks' connection.
TParametrosBO* parametrosCampos(TCustomConnection* Conexao)
{
    return TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(Conexao));
}

constexpr int kEnterCampos = 13;

const QString kDadosIniciaisCampos = u"Dados Iniciais"_s;
const QString kFisicaCampos = u"FÍSICA"_s;
const QString kJuridicaCampos = u"JURÍDICA"_s;

bool obrigatorioCampo(TCustomConnection* Conexao, const QString& Campo)
{
    return parametrosCampos(Conexao)->RetornaCamposObrigatorios(u"CLIENTE"_s, Campo)->GetObrigatorio() == 1;
}

// The warning box captioned "Alerta".
bool alertaCampo(const QString& Msg)
{
    return TMessageUtil::MostrarAlerta(Msg, nullptr, u"Alerta"_s);
}

// The digits of a masked edit's text: its literals and blanks left out.
QString semMascaraCampo(const QString& Texto)
{
    QString r = Texto;
    r.remove(u'.').remove(u'-').remove(u'/').remove(u'_');
    return r.trimmed();
}

}  // namespace

TChecagensCamposCliente::TChecagensCamposCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta,
                                                 TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), consultas_(Conexao), conexao_(Conexao)
{
}

bool TChecagensCamposCliente::recusa(const QString& Controle, const QString& Aba)
{
    if (!Aba.isEmpty())
        visao_.MostrarAba(Aba);
    if (visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
    return false;
}

void TChecagensCamposCliente::mascaraPorTipo(bool Juridica)
{
    visao_.DefinirTexto(u"MostraTipoPes"_s, Juridica ? kJuridicaCampos : kFisicaCampos);
    visao_.DefinirTexto(u"CodTipoPes"_s, Juridica ? u"J"_s : u"F"_s);
    porta_.DefinirMascaraDocumento(Juridica);
}

bool TChecagensCamposCliente::CodClieExit2()
{
    if (!visao_.Habilitado(u"CodCliente"_s))
        return true;
    const QString texto = visao_.Texto(u"CodCliente"_s).trimmed();
    if (texto.isEmpty()) {
        alertaCampo(u"Código não pode ficar em branco."_s);
        estado_.UltimaTecla = 0;
        return recusa(u"CodCliente"_s);
    }
    const QString codigo = FStrZero(texto, 8);
    visao_.DefinirTexto(u"CodCliente"_s, codigo);
    for (const QString& c : {u"CodFornec"_s, u"MostraFornecedor"_s, u"lbFornecedor"_s})
        visao_.Mostrar(c, true);
    const bool existe = consultas_.ClienteExiste(codigo);
    BuscaPorCNPJCPF = false;
    BuscaPorNomeFantasia = false;
    BuscaPorFone = false;
    const QString& opcao = estado_.Opcao;
    if (!existe) {
        if (opcao == u"I"_s)
            return true;
        alertaCampo(u"Código não cadastrado."_s);
        visao_.DefinirTexto(u"CodCliente"_s, QString());
        return recusa(u"CodCliente"_s, QString());
    }
    if (opcao == u"I"_s) {
        if (parametrosCampos(conexao_)->RetornaParacad()->GetCodclienteemp() != u"M"_s)
            return true;
        TMessageUtil::MostrarAlerta(u"Cliente já cadastrado."_s);
        visao_.DefinirTexto(u"CodCliente"_s, QString());
        return recusa(u"CodCliente"_s, QString());
    }
    porta_.PMostraDados(codigo);
    if (opcao == u"E"_s) {
        porta_.PExclui();
        return false;
    }
    if (opcao == u"A"_s) {
        porta_.PCamposEnabled();
        visao_.Habilitar(u"CodCliente"_s, false);
        visao_.Focar(visao_.Habilitado(u"CliBloqueado"_s) ? u"CliBloqueado"_s : u"Dt_Cadastro"_s);
        return false;
    }
    if (opcao == u"C"_s) {
        porta_.PTestaPermissao();
        porta_.PCamposNaoEnabled();
        for (const QString& c : {u"BtIncluirFoto"_s, u"BtIncPrazoForma"_s, u"btCopiaDados"_s, u"btExportar"_s})
            visao_.Habilitar(c, true);
        visao_.Mostrar(u"btListarContas"_s, true);
        visao_.Habilitar(u"btListarContas"_s, true);
        visao_.Focar(u"BtProximo"_s);
        ClienteSelecionado = true;
        const QString usuario = ValoresLogin().UsuarioLogado;
        const bool locais = usuario == u"MESTRE"_s || usuario == u"ADMIN"_s ||
                            TFuncoes::RetornarNivelAcesso(dynamic_cast<TSQLConnection*>(conexao_), usuario,
                                                          u"LOCENTRG"_s) > 0;
        visao_.Habilitar(u"btnLocaisEntrega"_s, locais);
    }
    return true;
}

bool TChecagensCamposCliente::CodTipoPesExit2()
{
    if (!visao_.Habilitado(u"CodTipoPes"_s))
        return true;
    const QString letra = visao_.Texto(u"CodTipoPes"_s).trimmed();
    if (letra.isEmpty() && visao_.Focado() != u"MostraTipoPes"_s) {
        alertaCampo(u"Tipo de pessoa não pode ficar em branco."_s);
        return false;
    }
    if (!letra.isEmpty() && letra != u"F"_s && letra != u"J"_s) {
        alertaCampo(u"Tipo de pessoa inválido."_s);
        visao_.DefinirTexto(u"MostraTipoPes"_s, QString());
        return recusa(u"CodTipoPes"_s, QString());
    }
    if (letra.isEmpty())
        return true;
    mascaraPorTipo(letra == u"J"_s);
    if (estado_.Opcao == u"C"_s && BuscaPorCNPJCPF) {
        visao_.MostrarAba(kDadosIniciaisCampos);
        if (visao_.Habilitado(u"CGCCPF"_s))
            visao_.Focar(u"CGCCPF"_s);
    }
    if (visao_.Focado() == u"BtOk"_s)
        visao_.Focar(u"CGCCPF"_s);
    return true;
}

bool TChecagensCamposCliente::CGCCPFExit2()
{
    const QString digitos = semMascaraCampo(visao_.Texto(u"CGCCPF"_s));
    CGCCPFSemMascara = digitos;
    if (!visao_.Habilitado(u"CGCCPF"_s))
        return true;
    const auto paracad = parametrosCampos(conexao_)->RetornaParacad();
    const bool bloqueiaInvalido = paracad->GetBloqcgcinvcli() == u"S"_s;
    const bool estrangeiro = visao_.Texto(u"Estado"_s).trimmed() == u"EX"_s;
    const QString& opcao = estado_.Opcao;
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed();

    // A number begun but not finished; a blank one is the next steps' concern.
    if (!estrangeiro && !digitos.isEmpty() &&
        ((tipo == u"F"_s && digitos.size() < 11) || (tipo == u"J"_s && digitos.size() < 14))) {
        alertaCampo(u"CNPJ/CPF incompleto."_s);
        return recusa(u"CGCCPF"_s, QString());
    }
    if (digitos.isEmpty() && (BuscaPorCNPJCPF || bloqueiaInvalido) && opcao != u"C"_s) {
        alertaCampo(u"CNPJ/CPF não pode ficar em branco."_s);
        return recusa(u"CGCCPF"_s, QString());
    }
    if (digitos.isEmpty() && !bloqueiaInvalido) {
        alertaCampo(u"Atenção: CNPJ/CPF está em branco."_s);
        recusa(u"CGCCPF"_s, QString());
    }
    const bool juridica = digitos.size() == 14;
    mascaraPorTipo(juridica);
    if (digitos.isEmpty())
        return true;

    if (!estrangeiro && !FValidaCPFCNPJ(digitos, juridica ? u"J"_s : u"F"_s)) {
        alertaCampo(juridica ? u"CNPJ inválido."_s : u"CPF inválido."_s);
        visao_.MostrarAba(kDadosIniciaisCampos);
        if (bloqueiaInvalido) {
            visao_.DefinirTexto(u"CGCCPF"_s, QString());
            return recusa(u"CGCCPF"_s, QString());
        }
    }

    const QString codigo = visao_.Texto(u"CodCliente"_s).trimmed();
    if (opcao == u"I"_s || (opcao == u"A"_s && !codigo.isEmpty())) {
        const QList<TClienteDocumento> outros = consultas_.OutrosClientesDoDocumento(digitos, codigo);
        if (!outros.isEmpty()) {
            const QString jaInformado = juridica ? u"CNPJ já informado."_s : u"CPF já informado."_s;
            const int regra = parametrosCampos(conexao_)->RetornaParafat()->GetBloqueiacpfcgc();
            if (regra == 1) {
                alertaCampo(jaInformado);
            } else if (regra == 2 || opcao == u"I"_s) {
                alertaCampo(jaInformado);
                visao_.DefinirTexto(u"CGCCPF"_s, QString());
                return recusa(u"CGCCPF"_s, QString());
            } else {
                bool algumAtivo = false;
                QList<QPair<QString, QString>> lista;
                for (const auto& c : outros) {
                    lista.append({c.Codigo, c.Nome});
                    algumAtivo = algumAtivo || c.Ativo == u"S"_s;
                }
                if (algumAtivo && visao_.Texto(u"Desativado"_s) != u"S"_s) {
                    const QString doc = juridica ? u"CNPJ"_s : u"CPF"_s;
                    const QString texto = u"O "_s + doc + u" "_s + visao_.Texto(u"CGCCPF"_s) +
                                          u" já foi informado para outros clientes e só poderá ser salvo se os "_s +
                                          u"demais clientes que utilizam este "_s + doc + u" forem "_s +
                                          u"desativados.\rClique em Sim para desativar "_s +
                                          u"os clientes listados e prosseguir ou Não para "_s +
                                          u"voltar e alterar o "_s + doc + u"."_s;
                    if (!porta_.ConfirmarListaClientes(texto, lista))
                        return recusa(u"CGCCPF"_s, QString());
                    // Deactivated with the save's OK, in its transaction.
                    for (const auto& c : outros)
                        if (!ClientesADesativar.contains(c.Codigo))
                            ClientesADesativar << c.Codigo;
                }
            }
        }
    }

    if ((opcao == u"A"_s || opcao == u"C"_s || opcao == u"E"_s) && codigo.isEmpty() && BuscaPorCNPJCPF) {
        const QStringList codigos = consultas_.CodigosDoDocumento(digitos);
        if (codigos.isEmpty()) {
            alertaCampo(u"Cliente não cadastrado."_s);
            visao_.DefinirTexto(u"CGCCPF"_s, QString());
            visao_.DefinirTexto(u"CodTipoPes"_s, QString());
            recusa(u"CGCCPF"_s, QString());
        } else if (codigos.size() == 1) {
            ClienteSelecionado = true;
            visao_.Habilitar(u"CodCliente"_s, true);
            visao_.DefinirTexto(u"CodCliente"_s, codigos.first());
            CodClieExit2();
            BuscaPorCNPJCPF = false;
        } else {
            TMessageUtil::MostrarInformacao(
                u"Este CNPJ/CPF está associado a mais de um cliente.\rSerá aberta a pesquisa de clientes para que "
                u"você possa escolher qual cliente será selecionado."_s);
            porta_.AbrirPesquisa(u"CNPJ/CPF"_s, digitos);
        }
        return false;
    }

    if (visao_.Texto(u"CodFornec"_s).trimmed().isEmpty()) {
        const QString fornecedor = porta_.FVerificaCPFCNPJFornecedor(digitos);
        if (!fornecedor.isEmpty()) {
            AmarracaoConfirmada = TMessageUtil::Perguntar(
                u"Existe um fornecedor com esse CPF/CNPJ. Deseja fazer a amarração entre o cliente que está sendo "
                u"cadastrado e o fornecedor?"_s);
            if (AmarracaoConfirmada) {
                visao_.DefinirTexto(u"CodFornec"_s, fornecedor);
                porta_.CodFornecExit();
            }
        }
    }
    return true;
}

bool TChecagensCamposCliente::validaData(const QString& Controle, QDate& Data, bool& Digitada)
{
    const QString completa = FCompletaData(visao_.Texto(Controle));
    Digitada = !FSomenteDigitos(completa).isEmpty();
    Data = QDate::fromString(completa.trimmed(), u"dd/MM/yyyy"_s);
    if (Data.isValid())
        visao_.DefinirTexto(Controle, Data.toString(u"dd/MM/yyyy"_s));
    return Data.isValid();
}

bool TChecagensCamposCliente::Dt_CadastroExit2()
{
    QDate data;
    bool digitada = false;
    if (validaData(u"Dt_Cadastro"_s, data, digitada))
        return true;
    if (digitada) {
        alertaCampo(u"Data inválida."_s);
        visao_.DefinirTexto(u"Dt_Cadastro"_s, QString());
    } else {
        alertaCampo(u"Esta data não pode ficar em branco."_s);
        visao_.DefinirTexto(u"Dt_Cadastro"_s, ValoresLogin().DataMovimento);
    }
    return recusa(u"Dt_Cadastro"_s, QString());
}

bool TChecagensCamposCliente::Dt_ValCadExit2()
{
    QDate data;
    bool digitada = false;
    if (validaData(u"Dt_ValCad"_s, data, digitada)) {
        const QDate cadastro =
            QDate::fromString(FCompletaData(visao_.Texto(u"Dt_Cadastro"_s)).trimmed(), u"dd/MM/yyyy"_s);
        if (!cadastro.isValid() || data >= cadastro)
            return true;
        alertaCampo(u"Validade do cadastro menor que a data do cadastro."_s);
        visao_.DefinirTexto(u"Dt_ValCad"_s, QString());
        return recusa(u"Dt_ValCad"_s, QString());
    }
    if (digitada) {
        alertaCampo(u"Data inválida."_s);
        visao_.DefinirTexto(u"Dt_ValCad"_s, QString());
        return recusa(u"Dt_ValCad"_s, QString());
    }
    if (!obrigatorioCampo(conexao_, u"RENOVARCADASTRO"_s))
        return true;
    alertaCampo(u"A data do campo \"Renovar em\" não pode ficar em branco."_s);
    return recusa(u"Dt_ValCad"_s, QString());
}

bool TChecagensCamposCliente::Dt_NascimentoExit2()
{
    QDate data;
    bool digitada = false;
    if (validaData(u"Dt_Nascimento"_s, data, digitada))
        return true;
    if (digitada) {
        alertaCampo(u"Data inválida."_s);
        visao_.DefinirTexto(u"Dt_Nascimento"_s, QString());
        return recusa(u"Dt_Nascimento"_s, QString());
    }
    if (visao_.Texto(u"CodTipoPes"_s).trimmed() != u"F"_s || !obrigatorioCampo(conexao_, u"DATANASCIMENTO"_s))
        return true;
    TMessageUtil::MostrarAlerta(u"Data de nascimento é de preenchimento obrigatório para pessoa física."_s);
    return recusa(u"Dt_Nascimento"_s, QString());
}

bool TChecagensCamposCliente::NomeExit2()
{
    if (!visao_.Habilitado(u"Nome"_s))
        return true;
    const QString nome = visao_.Texto(u"Nome"_s);
    if (nome.trimmed().isEmpty()) {
        alertaCampo(u"O nome não pode ficar em branco."_s);
        return recusa(u"Nome"_s, QString());
    }
    const QString normalizado = TFuncoes::NormalizarTexto(nome);
    visao_.DefinirTexto(u"Nome"_s, normalizado);
    if (!FValidaCaracteresArquivo(normalizado, u"Nome"_s))
        return true;
    return recusa(u"Nome"_s, kDadosIniciaisCampos);
}

bool TChecagensCamposCliente::InscEstExit2()
{
    QString ie = visao_.Texto(u"InscEst"_s).trimmed();
    const bool contribuinte = visao_.Texto(u"ContribuinteICMS"_s) == u"S"_s;
    const bool isento = ie == u"ISENTO"_s || ie == u"NAO INSCRITO"_s || ie == u"NÃO INSCRITO"_s;
    if (contribuinte && ie.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O cliente está configurado como \"Contribuinte de ICMS\", mas não foi informado "
                                    u"sua inscrição estadual."_s);
        return recusa(u"InscEst"_s, QString());
    }
    if (!contribuinte && !ie.isEmpty() && !isento)
        TMessageUtil::MostrarInformacao(u"Foi informado inscrição estadual para o cliente, porém o parâmetro "
                                        u"\"Contribuinte de ICMS\" está desmarcado."_s);
    if (isento || visao_.Texto(u"CodTipoPes"_s).trimmed() == u"F"_s)
        return true;
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        if (EstadoExit2())
            return true;
        visao_.MostrarAba(kDadosIniciaisCampos);
        return false;
    }
    if (ie.isEmpty())
        return true;
    if (estado != u"EX"_s && estado == u"MG"_s && ie.size() == 11) {
        ie = FStrZero(ie, 13);
        visao_.DefinirTexto(u"InscEst"_s, ie);
    }
    if (FValidaInscricaoEstadual(ie, estado))
        return true;
    alertaCampo(u"Inscrição estadual inválida para o estado."_s);
    visao_.MostrarAba(kDadosIniciaisCampos);
    if (parametrosCampos(conexao_)->RetornaParacad()->GetBloqieinvcli() != u"S"_s)
        return true;
    visao_.DefinirTexto(u"InscEst"_s, QString());
    return recusa(u"InscEst"_s, QString());
}

bool TChecagensCamposCliente::CelularExit2()
{
    const QString celular = visao_.Texto(u"Celular"_s).trimmed();
    if (celular.isEmpty())
        return true;
    QString msg;
    if (visao_.Texto(u"PrefixCelular"_s).trimmed().isEmpty())
        msg = u"Se informar o celular deverá também informar seu código DDD."_s;
    else if (celular.size() <= 3)
        msg = u"Número de celular inválido."_s;
    if (msg.isEmpty())
        return true;
    alertaCampo(msg);
    visao_.DefinirTexto(u"PrefixCelular"_s, QString());
    return recusa(u"PrefixCelular"_s, QString());
}

bool TChecagensCamposCliente::CelularExit()
{
    const QString numero = FFormataTelefone(visao_.Texto(u"Celular"_s));
    visao_.DefinirTexto(u"Celular"_s, numero);
    if (estado_.UltimaTecla != kEnterCampos)
        return true;
    const bool ok = CelularExit2();
    if (numero.size() > 2) {
        const int digitos = FSomenteDigitos(numero).size();
        if (digitos == 8)
            prefixoCelular_ = numero.mid(0, 2);
        else if (digitos > 8)
            prefixoCelular_ = numero.mid(1, 2);
        const QString operadora = consultas_.OperadoraDoPrefixo(prefixoCelular_);
        visao_.DefinirTexto(u"CodOpCel"_s, operadora.isEmpty() ? QString() : FStrZero(operadora, 3));
    }
    return ok;
}

bool TChecagensCamposCliente::FValidaTipoCliente()
{
    if (!visao_.Habilitado(u"TipoCliente"_s) || !NFeEmUso || !visao_.Texto(u"TipoCliente"_s).trimmed().isEmpty() ||
        visao_.Focado() == u"MostraTipoCliente"_s)
        return true;
    alertaCampo(u"Tipo de cliente não pode ficar em branco."_s);
    return recusa(u"TipoCliente"_s);
}

bool TChecagensCamposCliente::FValidaEmailCliente()
{
    const QString email = visao_.Texto(u"EMail"_s).trimmed();
    if (email.isEmpty() && obrigatorioCampo(conexao_, u"EMAIL"_s)) {
        TMessageUtil::MostrarAlerta(u"E-mail não pode ficar em branco."_s);
        return recusa(u"EMail"_s);
    }
    if (!EmailClienteSomenteAviso) {
        if (email.isEmpty() || TFuncoes::ValidarEmail(email))
            return true;
        TMessageUtil::MostrarAlerta(u"O e-mail informado não é válido ou possui caracteres especiais."_s);
        return recusa(u"EMail"_s);
    }
    if (estado_.Opcao != u"I"_s && estado_.Opcao != u"A"_s)
        return true;
    if (email.isEmpty())
        TMessageUtil::MostrarAlerta(u"Campo e-mail está em branco."_s);
    if (!(email.contains(u'@') && email == email.toLower()))
        TMessageUtil::MostrarAlerta(u"O e-mail informado não é válido."_s);
    return true;
}

bool TChecagensCamposCliente::EstadoExit2()
{
    if (!visao_.Habilitado(u"Estado"_s))
        return true;
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        alertaCampo(u"O estado não pode ficar em branco."_s);
        return recusa(u"Estado"_s);
    }
    if (!consultas_.EstadoCadastrado(estado)) {
        alertaCampo(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        return recusa(u"Estado"_s, QString());
    }
    if (estado == u"EX"_s) {
        if (!visao_.Texto(u"InscEst"_s).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"O cliente indicado é do exterior e em seu cadastro foi encontrada uma "
                                        u"inscrição estadual. \rEsta informação será retirada do cadastro do "
                                        u"cliente."_s);
            visao_.DefinirTexto(u"InscEst"_s, QString());
        }
        if (visao_.Texto(u"CodPais"_s).trimmed() == u"1058"_s) {
            TMessageUtil::MostrarAlerta(u"O cliente indicado é do exterior, portanto o \"País\" tem que ser diferente "
                                        u"de \"Brasil\"."_s);
            return recusa(u"CodPais"_s);
        }
    }
    return true;
}

bool TChecagensCamposCliente::CodCidadeExit2()
{
    if (!visao_.Habilitado(u"CodCidade"_s))
        return true;
    const QString texto = visao_.Texto(u"CodCidade"_s).trimmed();
    if (texto.isEmpty()) {
        if (visao_.Focado() == u"MostraCidade"_s)
            return true;
        alertaCampo(u"Cidade não pode ficar em branco."_s);
        return recusa(u"CodCidade"_s);
    }
    const QString codigo = FStrZero(texto, 5);
    visao_.DefinirTexto(u"CodCidade"_s, codigo);
    const auto cidade = TCidadesDao(conexao_).Busca(codigo);
    const bool daUf = cidade && cidade->GetEstado().trimmed() == visao_.Texto(u"Estado"_s).trimmed();
    const QString& opcao = estado_.Opcao;
    if (!daUf && opcao != u"C"_s && opcao != u"P"_s) {
        alertaCampo(u"Código da cidade não cadastrada."_s);
        visao_.DefinirTexto(u"CodCidade"_s, QString());
        return recusa(u"CodCidade"_s);
    }
    if (daUf && (opcao == u"I"_s || opcao == u"A"_s) && estado_.UltimaTecla == kEnterCampos &&
        cidade->GetCodmunicipio().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"Não é possível associar ao cliente uma cidade que não possua código do município informado em seu "
            u"cadastro.\rInforme outra cidade ou acesse o cadastro da cidade que está sendo utilizada e informe o "
            u"código do município."_s);
        return recusa(u"CodCidade"_s);
    }
    return true;
}

bool TChecagensCamposCliente::EnderecoExit2()
{
    if (!visao_.Habilitado(u"Endereco"_s))
        return true;
    const QString endereco = visao_.Texto(u"Endereco"_s);
    if (endereco.trimmed().isEmpty()) {
        if (UtilizaNFeNFSe)
            return true;
        TMessageUtil::MostrarAlerta(u"Endereço não pode ficar em branco."_s);
        return recusa(u"Endereco"_s);
    }
    visao_.DefinirTexto(u"Endereco"_s, TFuncoes::NormalizarTexto(endereco));
    return true;
}

void TChecagensCamposCliente::NomeFantasiaExit(TChecagensGeraisCliente& Gerais)
{
    const QString& opcao = estado_.Opcao;
    const bool enter = estado_.UltimaTecla == kEnterCampos;
    if (enter && Gerais.FValidaNomeFantasia() && (opcao == u"I"_s || opcao == u"A"_s))
        Gerais.FValidaNomeFantasiaObrigatorio();
    constexpr int kF7 = 118;
    if (BuscaPorNomeFantasia &&
        ((enter && (opcao == u"A"_s || opcao == u"C"_s || opcao == u"E"_s)) ||
         (opcao == u"C"_s && estado_.UltimaTecla != kF7))) {
        const QString codigo = consultas_.ClientePorNomeFantasia(visao_.Texto(u"NomeFantasia"_s));
        if (codigo.isEmpty()) {
            alertaCampo(u"Cliente não cadastrado com este nome fantasia."_s);
            visao_.DefinirTexto(u"NomeFantasia"_s, QString());
            recusa(u"NomeFantasia"_s, QString());
        } else {
            ClienteSelecionado = true;
            porta_.PMostraDados(codigo);
            if (opcao == u"C"_s || opcao == u"P"_s)
                porta_.Voltacons();
            else
                porta_.PExecutaOpcao();
            BuscaPorNomeFantasia = false;
        }
    }
    estado_.UltimaTecla = 0;
}

bool TChecagensCamposCliente::FPodeDesativarCliente()
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    if (usuario == u"MESTRE"_s || usuario == u"ADMIN"_s)
        return true;
    return consultas_.UsuarioPodeDesativarCliente(usuario, QString::fromLatin1(TNiveisAcessoMenu::MarcadorAcessoTotal));
}

void TChecagensCamposCliente::TipoClienteChange()
{
    static const QStringList itens = {
        u"0 - Consumidor"_s, u"1 - ME"_s,   u"2 - EPP"_s,
        u"3 - MPR"_s,        u"4 - PRPP"_s, u"5 - PR"_s,
        u"6 - Opt. Crédito Presumido"_s,    u"7 - Iss Retido"_s,
        u"8 - Condomínio Edifício"_s};
    const QString texto = visao_.Texto(u"TipoCliente"_s).trimmed();
    if (texto.isEmpty()) {
        visao_.DefinirTexto(u"MostraTipoCliente"_s, QString());
        return;
    }
    bool ok = false;
    const int tipo = texto.toInt(&ok);
    if (!ok || tipo < 0 || tipo >= itens.size()) {
        TMessageUtil::MostrarAlerta(u"Tipo de cliente não existente."_s);
        visao_.DefinirTexto(u"TipoCliente"_s, QString());
        return;
    }
    visao_.DefinirTexto(u"MostraTipoCliente"_s, itens.at(tipo));
}

void TChecagensCamposCliente::cartaoExit(const QString& Controle)
{
    const QString texto = visao_.Texto(Controle).trimmed();
    const QString destino = visao_.Focado();
    if (texto.isEmpty() || FNumerico(texto) || destino == u"BtCancelar"_s || destino == u"BtSair"_s)
        return;
    TMessageUtil::MostrarAlerta(u"O cartão só pode conter números."_s);
    visao_.DefinirTexto(Controle, QString());
    visao_.Focar(Controle);
}

void TChecagensCamposCliente::vencimentoExit(const QString& Controle)
{
    const QString texto = visao_.Texto(Controle).trimmed();
    const QString destino = visao_.Focado();
    if (texto.isEmpty() || destino == u"BtCancelar"_s || destino == u"BtSair"_s)
        return;
    QString msg;
    if (!FNumerico(texto)) {
        msg = u"O vencimento só pode conter números."_s;
    } else if (const int dia = texto.toInt(); dia >= 1 && dia <= 31) {
        visao_.DefinirTexto(Controle, FStrZero(QString::number(dia), 2));
        return;
    } else {
        msg = u"O vencimento tem que ser menor que 31 e maior que zero."_s;
    }
    TMessageUtil::MostrarAlerta(msg);
    visao_.DefinirTexto(Controle, QString());
    visao_.Focar(Controle);
}

void TChecagensCamposCliente::PrazoProtestoExit()
{
    bool ok = false;
    if (visao_.Texto(u"PrazoProtesto"_s).trimmed().toInt(&ok) < 0 && ok)
        visao_.DefinirTexto(u"PrazoProtesto"_s, u"0"_s);
}

void TChecagensCamposCliente::CodTipoPesChange()
{
    const QString letra = visao_.Texto(u"CodTipoPes"_s).trimmed();
    const QString combo = visao_.Texto(u"MostraTipoPes"_s);
    if ((letra == u"F"_s && combo != kFisicaCampos) || (letra == u"J"_s && combo != kJuridicaCampos))
        visao_.DefinirTexto(u"CGCCPF"_s, QString());
    if (letra == u"F"_s) {
        visao_.DefinirTexto(u"MostraTipoPes"_s, kFisicaCampos);
        visao_.DefinirTexto(u"ckRevendedor"_s, u"N"_s);
        visao_.Habilitar(u"ckRevendedor"_s, false);
    } else if (letra == u"J"_s) {
        visao_.DefinirTexto(u"MostraTipoPes"_s, kJuridicaCampos);
        visao_.Habilitar(u"gbEndProdutor"_s, false);
        visao_.Habilitar(u"ckRevendedor"_s, estado_.Opcao != u"C"_s);
    } else {
        visao_.DefinirTexto(u"MostraTipoPes"_s, QString());
    }
    const QString mostrado = visao_.Texto(u"MostraTipoPes"_s);
    if (mostrado == kFisicaCampos || mostrado == kJuridicaCampos)
        porta_.DefinirMascaraDocumento(mostrado == kJuridicaCampos);
}
