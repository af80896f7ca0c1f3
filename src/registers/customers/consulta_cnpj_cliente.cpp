/*
 * Fills the customer form from a taxpayer look-up, choosing the company or the person path by the
 * type on the form. Both paths go the same way: read the number as digits, stop on missing data,
 * run the form's own field checks, ask the service under a wait cursor, then write the answer into
 * the controls. An exception from the service or from the filling ends as a message to the user.
 * The service comes in through an interface, so another implementation can stand in for the shared
 * instance.
 */
#include "registers/customers/consulta_cnpj_cliente.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/enderecos_cliente.h"
#include "registers/customers/visao_cad_clie.h"

#include <QDate>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFormatoISOConsulta = u"yyyy-MM-dd"_s;
const QString kFormatoDataConsulta = u"dd/MM/yyyy"_s;

// The hourglass while the service is asked, off again in every case.
class TEsperaConsulta {
public:
    explicit TEsperaConsulta(IPortaEnderecosCliente& Porta) : porta_(Porta) { porta_.CursorEspera(true); }
    // The destructor also runs when the service throws, and before the catch block is entered, so
    // the error message appears with the normal cursor.
    ~TEsperaConsulta() { porta_.CursorEspera(false); }

private:
    IPortaEnderecosCliente& porta_;
};

}  // namespace

TJSONConsultaCNPJ TConsultaCPFCNPJServico::ConsultaCNPJ(const QString& Cnpj)
{
    return TCPFCNPJService::getInstancia()->ConsultaCNPJ(Cnpj);
}

TJSONConsultaCPF TConsultaCPFCNPJServico::ConsultaCPF(const QString& Cpf, const QString& DataNascimento)
{
    return TCPFCNPJService::getInstancia()->ConsultaCPF(Cpf, DataNascimento);
}

TConsultaCNPJCliente::TConsultaCNPJCliente(IVisaoCadClie& Visao, IPortaEnderecosCliente& Porta,
                                           TChecagensCamposCliente& Campos, TEnderecosCliente& Enderecos,
                                           IConsultaCPFCNPJCliente& Servico)
    : visao_(Visao), porta_(Porta), campos_(Campos), enderecos_(Enderecos), servico_(Servico)
{
}

void TConsultaCNPJCliente::btnRecuperaCPFCNPJClick()
{
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed();
    if (tipo == u"J"_s) {
        PConsultaCNPJ();
    } else if (tipo == u"F"_s) {
        PConsultaCPF();
    } else {
        TMessageUtil::MostrarAlerta(u"Informe primeiro se o cadastro é de uma pessoa Física ou Jurídica."_s);
        visao_.Focar(u"MostraTipoPes"_s);
    }
}

void TConsultaCNPJCliente::PConsultaCNPJ()
{
    // Only digits go to the service: 12.345.678/0001-90 becomes 12345678000190. A field holding
    // nothing but mask characters therefore counts as empty.
    const QString cnpj = FSomenteNumeros(visao_.Texto(u"CGCCPF"_s)).trimmed();
    if (cnpj.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"Para usar essa funcionalidade para pessoa jurídica, é \rnecessário informar um CNPJ válido."_s);
        return;
    }
    // A number refused by the field check ends the look-up before the service is asked.
    if (!campos_.CGCCPFExit2())
        return;
    try {
        // Declared outside the inner block so that the answer outlives the cursor guard, which
        // ends with that block.
        TJSONConsultaCNPJ r;
        {
            const TEsperaConsulta espera(porta_);
            r = servico_.ConsultaCNPJ(cnpj);
        }
        // This status only warns; the form is filled all the same.
        if (r.situacao == u"INAPTA"_s)
            TMessageUtil::MostrarAlerta(
                u"A situação do CNPJ informado está 'Inativo'.\r(Suspenso, Inapto, Baixada ou Nula) e pode ter sua "
                u"nfe rejeitada junto a SEFAZ.\r Certifique que o CNPJ digitado está correto."_s);
        // The other addresses are emptied only after the service has answered, so a failed look-up
        // leaves them as they were.
        PLimpaEnderecosSecundarios();
        const TJSONEndereco& e = r.endereco;
        visao_.DefinirTexto(u"Nome"_s, r.razaoSocial);
        visao_.DefinirTexto(u"NomeFantasia"_s, r.nomeFantasia);
        // Street type and name share one field: RUA and DAS FLORES become RUA DAS FLORES.
        visao_.DefinirTexto(u"Endereco"_s, e.tipoLogradouro + u" "_s + e.logradouro);
        visao_.DefinirTexto(u"edtNumero"_s, e.numero);
        visao_.DefinirTexto(u"edtComplemento"_s, e.complemento);
        visao_.DefinirTexto(u"Bairro"_s, e.bairro);
        visao_.DefinirTexto(u"Estado"_s, e.uf);
        visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(e.cep));
        visao_.DefinirTexto(u"EMail"_s, r.email);
        // The service gives the city by name, so state and name are handed on here instead of
        // being written straight into a control.
        enderecos_.LocalizaCidadePrincipal(e.uf, e.municipio);
        // The phone list may be empty, and then the phone fields keep their content. The first
        // entry becomes one run of digits: 11 and 3333-4444 give 1133334444. A second entry goes
        // to the mobile fields, with prefix and number apart.
        if (r.telefones.Count() > 0) {
            const TJSONTelefone& fone = r.telefones.GetItem(0);
            visao_.DefinirTexto(u"Fone"_s, FSomenteNumeros(fone.ddd) + FSomenteNumeros(fone.numero));
        }
        if (r.telefones.Count() > 1) {
            visao_.DefinirTexto(u"PrefixCelular"_s, r.telefones.GetItem(1).ddd);
            visao_.DefinirTexto(u"Celular"_s, r.telefones.GetItem(1).numero);
        }
    } catch (const std::exception& e) {
        // Whatever was written to the form before the exception stays there.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TConsultaCNPJCliente::PConsultaCPF()
{
    const QString cpf = FSomenteNumeros(visao_.Texto(u"CGCCPF"_s)).trimmed();
    // The form holds day first and the service wants year first: 25/12/1980 is sent as 1980-12-25.
    // A blank or impossible date leaves the text empty, so the test below catches it together with
    // a missing CPF.
    const QDate nascimento = QDate::fromString(visao_.Texto(u"Dt_Nascimento"_s).trimmed(), kFormatoDataConsulta);
    const QString data = nascimento.isValid() ? nascimento.toString(kFormatoISOConsulta) : QString();
    if (cpf.isEmpty() || data.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Para usar essa funcionalidade para pessoa física, é \rnecessário informar um "
                                    u"CPF e uma data de nascimento válidos."_s);
        visao_.Focar(u"Dt_Nascimento"_s);
        return;
    }
    // The birth date is checked only once the number has passed, so a refused number ends the
    // look-up at the first check.
    if (!campos_.CGCCPFExit2() || !campos_.Dt_NascimentoExit2())
        return;
    try {
        TJSONConsultaCPF r;
        {
            const TEsperaConsulta espera(porta_);
            r = servico_.ConsultaCPF(cpf, data);
        }
        visao_.DefinirTexto(u"Nome"_s, r.nome);
        // The service answers with the year first, so the date is turned round for the form; an
        // unreadable one throws and ends in the message below.
        visao_.DefinirTexto(u"Dt_Nascimento"_s, FConverteDataISO(r.dataNascimento));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TConsultaCNPJCliente::PLimpaEnderecosSecundarios()
{
    // Without the tick the other addresses are independent entries of the user and must survive
    // the look-up.
    if (visao_.Texto(u"chkEnderecoUnico"_s) != u"S"_s)
        return;
    for (const QString& c :
         {u"EnderecoNfe"_s, u"NumeroNfe"_s, u"ComplementoNfe"_s, u"edtBairroNfe"_s, u"edtEstadoNfe"_s,
          u"edtCodCidadeNfe"_s, u"cmbMostraCidadeNfe"_s, u"edtCepNfe"_s, u"EnderecoCob"_s, u"edtNumeroCob"_s,
          u"edtComplementoCob"_s, u"BairroCob"_s, u"EstadoCob"_s, u"CodCidadeCob"_s, u"MostraCidadeCob"_s,
          u"CepCob"_s, u"EnderecoEnt"_s, u"edtNumeroEnt"_s, u"edtComplementoEnt"_s, u"BairroEnt"_s,
          u"EstadoEnt"_s, u"CodCidadeEnt"_s, u"MostraCidadeEnt"_s, u"CepEnt"_s})
        visao_.DefinirTexto(c, QString());
}

QString TConsultaCNPJCliente::FConverteDataISO(const QString& Texto)
{
    // Read in its own pattern: nothing process-wide is touched.
    const QDate data = QDate::fromString(Texto.trimmed(), kFormatoISOConsulta);
    // 1980-12-25 comes out as 25/12/1980, while an impossible day such as 2023-02-30 is refused
    // here.
    if (!data.isValid())
        throw Exception(u"'"_s + Texto + u"' não é uma data válida."_s);
    return data.toString(kFormatoDataConsulta);
}
