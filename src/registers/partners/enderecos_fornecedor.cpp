/*
 * Fills the supplier form's address and company fields from a postal code, the search dialog or a
 * CNPJ. Data goes straight from each answer into the view's controls by name, with no copy kept
 * here. The postal-code path tries the web service first and falls back to the local table when
 * that returns false. City names are turned into codes through the state's city list, while codes
 * from the local table or the dialog are handed to the form's own city check. Service failures are
 * caught here and do not reach the caller.
 */
#include "registers/partners/enderecos_fornecedor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/consulta_cep.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/consultas_vinculo_fornecedor.h"
#include "registers/partners/visao_cad_forne.h"

#include <QStringList>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kEnderecosMascaraCep = u"99999-999;0;_"_s;

// The hourglass while a look-up runs, off again in every case.
class TEsperaEnderecosFornecedor {
public:
    // The destructor turns the cursor off, so early returns and exceptions need no code of their
    // own for it.
    explicit TEsperaEnderecosFornecedor(IPortaEnderecosFornecedor& Porta) : porta_(Porta)
    {
        porta_.CursorEspera(true);
    }
    ~TEsperaEnderecosFornecedor() { porta_.CursorEspera(false); }

private:
    IPortaEnderecosFornecedor& porta_;
};

// A type "R" with the street "Direita" gives "R. Direita"; a blank type gives the street alone,
// without a stray dot.
QString enderecosRuaDaLinha(const TLinhaCepFornecedor& Linha)
{
    return Linha.TipoLoc.trimmed().isEmpty() ? Linha.Rua : Linha.TipoLoc + u". "_s + Linha.Rua;
}

}  // namespace

TJSONConsultaCNPJ TConsultaCNPJServicoFornecedor::ConsultaCNPJ(const QString& Cnpj)
{
    return TCPFCNPJService::getInstancia()->ConsultaCNPJ(Cnpj);
}

TEnderecosFornecedor::TEnderecosFornecedor(IVisaoCadForne& Visao, IPortaEnderecosFornecedor& Porta,
                                           IConsultaCNPJFornecedor& Servico, TSQLConnection* Conexao)
    : visao_(Visao), porta_(Porta), servico_(Servico), conexao_(Conexao)
{
}

// The list is refilled even when the city is not found. In that case CodCidade keeps its text and
// no item is selected here.
bool TEnderecosFornecedor::localizaCidade(const QString& Estado, const QString& Cidade)
{
    const QList<TChaveDescricaoFornecedor> cidades =
        TConsultasVinculoFornecedor(conexao_).CidadesDoEstado(Estado.trimmed());
    QStringList nomes;
    int achada = -1;
    for (const TChaveDescricaoFornecedor& c : cidades) {
        // The size of nomes before the append is the index of this city, in both cidades and the
        // control's items. The test on achada keeps the first of equal names.
        if (achada < 0 && c.Descricao == Cidade)
            achada = static_cast<int>(nomes.size());
        nomes << c.Descricao;
    }
    visao_.DefinirItens(u"MostraCidade"_s, nomes);
    if (achada < 0)
        return false;
    visao_.DefinirTexto(u"CodCidade"_s, cidades[achada].Chave);
    visao_.DefinirIndice(u"MostraCidade"_s, achada);
    return true;
}

void TEnderecosFornecedor::PBuscaCep()
{
    visao_.DefinirMascara(u"Cep"_s, QString());
    // Taken before the web look-up, which may overwrite the Cep field and still return false; the
    // number is then put back below. The mask comes off first and returns last, so the field is
    // read and written without it.
    const QString cep = FSomenteNumeros(visao_.Texto(u"Cep"_s));
    if (!FBuscaCepWeb()) {
        PBuscaCepLocal(cep);
        visao_.DefinirTexto(u"Cep"_s, cep);
    }
    visao_.Focar(visao_.Texto(u"Endereco"_s).trimmed().isEmpty() ? u"Endereco"_s : u"Numero"_s);
    visao_.DefinirMascara(u"Cep"_s, kEnderecosMascaraCep);
}

bool TEnderecosFornecedor::FBuscaCepWeb()
{
    // Only an existing parameter record with the value 0 turns the web look-up off; without a
    // record it goes ahead.
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    if (paracad && paracad->GetBuscaCEPBrasilApi() == 0)
        return false;
    const QString cep = FSomenteNumeros(visao_.Texto(u"Cep"_s)).trimmed();
    if (cep.isEmpty())
        return false;
    // Declared outside the try, so the hourglass lasts until the function returns, on the catch
    // path too.
    const TEsperaEnderecosFornecedor espera(porta_);
    try {
        const TJSONConsultaCEP r = IConsultaCEP::ConsultaRegistrada(cep);
        visao_.DefinirTexto(u"Endereco"_s, r.Rua);
        visao_.DefinirTexto(u"Bairro"_s, r.Bairro);
        visao_.DefinirTexto(u"Estado"_s, r.Estado);
        visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(r.Cep));
        localizaCidade(r.Estado, r.Cidade.toUpper());
        // An answer without a CEP counts as not found although the fields above were already
        // written; the local table, if it has the CEP, then overwrites them.
        return !r.Cep.trimmed().isEmpty();
    } catch (const std::exception&) {
        // The service off, the CEP unknown to it or an odd answer: the local
        // table is asked instead, without a word.
        return false;
    }
}

void TEnderecosFornecedor::PBuscaCepLocal(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return;
    TConsultasVinculoFornecedor consultas(conexao_);
    const QList<TLinhaCepFornecedor> linhas = consultas.LinhasCep(Cep.trimmed());
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"CEP não encontrado."_s, nullptr, u"Alerta"_s);
        return;
    }
    visao_.DefinirTexto(u"Endereco"_s, enderecosRuaDaLinha(linhas.first()));
    visao_.DefinirTexto(u"Bairro"_s, linhas.first().Bairro);
    // A CEP of two rows takes the state and the city of the second.
    for (qsizetype i = 0; i < std::min<qsizetype>(linhas.size(), 2); ++i) {
        // The state goes in before the city code and the check, because FValidaCidade judges the
        // code within the state. The second pass, if there is one, replaces what the first wrote,
        // while street and district stay those of the first row.
        visao_.DefinirTexto(u"Estado"_s, linhas[i].Uf);
        visao_.DefinirTexto(u"CodCidade"_s, consultas.CodigoCidade(linhas[i].Cidade, linhas[i].Uf));
        porta_.FValidaCidade();
    }
}

void TEnderecosFornecedor::PFiltroEndereco()
{
    QString rua, bairro, cidade, uf, cep;
    porta_.FiltrarCep(rua, bairro, cidade, uf, cep);
    // A cancelled dialog leaves everything empty, so the street serves as the sign that something
    // was chosen; otherwise the fields keep their contents.
    if (!rua.trimmed().isEmpty()) {
        visao_.DefinirTexto(u"Endereco"_s, rua);
        visao_.DefinirTexto(u"Bairro"_s, bairro);
        visao_.DefinirTexto(u"CodCidade"_s, cidade);
        visao_.DefinirTexto(u"Estado"_s, uf);
        visao_.DefinirTexto(u"Cep"_s, cep);
        porta_.FValidaCidade();
    }
    visao_.Focar(visao_.Texto(u"Endereco"_s).trimmed().isEmpty() ? u"Endereco"_s : u"Fone"_s);
}

void TEnderecosFornecedor::PRecuperaDadosCNPJ()
{
    const QString cnpj = FSomenteNumeros(visao_.Texto(u"CGCCPF"_s)).trimmed();
    if (cnpj.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"Para usar essa funcionalidade para pessoa jurídica, é \rnecessário informar um CNPJ válido."_s);
        return;
    }
    // The form's check shows its own message, so nothing more is said here and the service is not
    // called.
    if (!porta_.FValidaCGCCPF())
        return;
    // The text is kept until the block below ends, so that the hourglass is already off when the
    // message opens.
    QString falha;
    {
        const TEsperaEnderecosFornecedor espera(porta_);
        try {
            const TJSONConsultaCNPJ r = servico_.ConsultaCNPJ(cnpj);
            const TJSONEndereco& e = r.endereco;
            visao_.DefinirTexto(u"Nome"_s, r.razaoSocial);
            visao_.DefinirTexto(u"NomeFantasia"_s, r.nomeFantasia);
            visao_.DefinirTexto(u"Cep"_s, e.cep);
            visao_.DefinirTexto(u"Endereco"_s, e.tipoLogradouro + u" "_s + e.logradouro);
            visao_.DefinirTexto(u"Numero"_s, e.numero);
            visao_.DefinirTexto(u"Complemento"_s, e.complemento);
            visao_.DefinirTexto(u"Bairro"_s, e.bairro);
            visao_.DefinirTexto(u"Estado"_s, e.uf);
            visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(e.cep));
            visao_.DefinirTexto(u"EMail"_s, r.email);
            // The service's city name is put in upper case because localizaCidade compares names
            // exactly.
            localizaCidade(e.uf, e.municipio.toUpper());
            // Each phone laid out as its field's exit lays it out.
            if (r.telefones.Count() > 0) {
                const TJSONTelefone& fone = r.telefones.GetItem(0);
                visao_.DefinirTexto(u"Fone"_s,
                                    FFormataTelefone(FSomenteNumeros(fone.ddd) + FSomenteNumeros(fone.numero)));
            }
            // The second phone, when there is one, goes to Celular; with a single phone that field
            // is left as it is.
            if (r.telefones.Count() > 1) {
                const TJSONTelefone& celular = r.telefones.GetItem(1);
                visao_.DefinirTexto(u"Celular"_s, FFormataTelefone(celular.ddd + celular.numero));
            }
        } catch (const std::exception& e) {
            // What was filled before the failure stays filled.
            falha = MensagemDe(e);
        }
    }
    if (!falha.isEmpty())
        TMessageUtil::MostrarAlerta(falha);
    // Reached after a failure as well as after a success. The control is tested first so that
    // focus is not sent to one that is disabled or hidden.
    if (visao_.Habilitado(u"TipoFornec"_s) && visao_.Visivel(u"TipoFornec"_s))
        visao_.Focar(u"TipoFornec"_s);
}
