/*
 * Fills a carrier's form from a postal code or a CNPJ, and checks the postal code. Leaving the
 * code field runs PBuscaCep while the address is blank; it tries the web service through
 * FBuscaCepWeb and falls back to the local table through PBuscaCepLocal. FValidaCep then checks
 * the code against that table if Enter was the last key. Both lift the field's mask while they
 * work, and PMascaraCep puts it back. RecuperaCNPJ goes its own way, over the taxpayer service.
 * The city list is filtered by state before a city is set, since the city has to be one of that
 * list.
 */
#include "registers/partners/buscas_cad_trans.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_texto.h"
#include "registers/partners/checagens_cad_trans.h"
#include "registers/partners/consultas_transportadoras.h"
#include "registers/partners/estado_cad_trans.h"
#include "registers/partners/visao_cad_trans.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterBuscasTrans = 13;
const QString kMascaraCepTrans = u"99999-999;0;_"_s;

// Puts the hourglass up for its life.
class TEsperaBuscasTrans {
public:
    explicit TEsperaBuscasTrans(IVisaoCadTrans& Visao) : visao_(Visao) { visao_.CursorEspera(true); }
    // Runs on every way out of the scope, an exception or an early return included, so the
    // hourglass cannot stay up.
    ~TEsperaBuscasTrans() { visao_.CursorEspera(false); }

private:
    IVisaoCadTrans& visao_;
};

}  // namespace

TJSONConsultaCEP TServicosCadTrans::ConsultaCEP(const QString& Cep)
{
    return IConsultaCEP::ConsultaRegistrada(Cep);
}

TJSONConsultaCNPJ TServicosCadTrans::ConsultaCNPJ(const QString& Cnpj)
{
    return TCPFCNPJService::getInstancia()->ConsultaCNPJ(Cnpj);
}

TBuscasCadTrans::TBuscasCadTrans(IVisaoCadTrans& Visao, TEstadoCadTrans& Estado, TConsultasTransportadoras& Consultas,
                                 TChecagensCadTrans& Checagens, IServicosCadTrans& Servicos)
    : visao_(Visao), estado_(Estado), consultas_(Consultas), checagens_(Checagens), servicos_(Servicos)
{
}

// Drops hyphens and outer spaces, so "01310-100" and "01310100" both give "01310100", with the
// mask on or off.
QString TBuscasCadTrans::cepDigitado() const
{
    QString cep = visao_.Texto(u"Cep"_s);
    cep.remove(u'-');
    return cep.trimmed();
}

void TBuscasCadTrans::PMascaraCep()
{
    visao_.DefinirMascara(u"Cep"_s, kMascaraCepTrans, 8);
    visao_.DefinirStatus(1, QString());
}

void TBuscasCadTrans::CepEnter()
{
    visao_.DefinirStatus(1, QString());
    PMascaraCep();
}

void TBuscasCadTrans::CepExit()
{
    const auto vazio = [this](const char* c) { return visao_.Texto(QString::fromLatin1(c)).trimmed().isEmpty(); };
    // The search runs only over a blank address, so passing through the field does not replace
    // what was typed. The city counts as blank when its list has no chosen item or its code is
    // empty.
    if (vazio("Endereco") && vazio("Bairro") && vazio("Estado") &&
        (visao_.Indice(u"MostraCidade"_s) < 0 || vazio("CodCidade")))
        PBuscaCep();
    if (estado_.UltimaTecla == kEnterBuscasTrans)
        FValidaCep();
}

void TBuscasCadTrans::PBuscaCep()
{
    visao_.DefinirMascara(u"Cep"_s, QString(), 8);
    // The code is kept before the web search because FBuscaCepWeb may overwrite the field and
    // still return false. The local search uses this copy, and the field gets it back.
    const QString cep = cepDigitado();
    if (!FBuscaCepWeb()) {
        PBuscaCepLocal(cep);
        visao_.DefinirTexto(u"Cep"_s, cep);
    }
    // With a street filled in, the next thing to type is the number; without one, typing starts at
    // the street.
    visao_.Focar(visao_.Texto(u"Endereco"_s).trimmed().isEmpty() ? u"Endereco"_s : u"edtNumero"_s);
    PMascaraCep();
}

// Gives true only when the service answers with a postal code. On false some fields may already
// have changed, and PBuscaCepLocal goes on from there.
bool TBuscasCadTrans::FBuscaCepWeb()
{
    const QString cep = cepDigitado();
    if (!BuscaCepWeb() || cep.isEmpty())
        return false;
    const TEsperaBuscasTrans espera(visao_);
    try {
        const TJSONConsultaCEP r = servicos_.ConsultaCEP(cep);
        visao_.DefinirTexto(u"Endereco"_s, r.Rua);
        visao_.DefinirTexto(u"Bairro"_s, r.Bairro);
        visao_.DefinirTexto(u"Estado"_s, r.Estado);
        visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(r.Cep));
        // The earlier number belonged to another address, so it is not kept beside the new street.
        visao_.DefinirTexto(u"edtNumero"_s, QString());
        checagens_.FiltraCidades(r.Estado.trimmed());
        // The upper-cased name must equal a name of the list just filtered; with no match
        // CodCidade keeps what it had.
        const QString cidade = r.Cidade.toUpper();
        for (const TCidadeTransportadora& c : checagens_.Cidades())
            if (c.Nome == cidade) {
                visao_.DefinirTexto(u"CodCidade"_s, c.Codigo);
                break;
            }
        checagens_.PosicionaCidade();
        return !r.Cep.trimmed().isEmpty();
    } catch (const std::exception&) {
        // The service off or the postal code unknown to it: the local table
        // is asked instead, without a word.
        return false;
    }
}

void TBuscasCadTrans::cidadeDaLinha(const QString& Cidade, const QString& Uf)
{
    // The city list follows the state just filled, so that the city found
    // is one of the list's.
    checagens_.FiltraCidades(Uf.trimmed());
    visao_.DefinirTexto(u"CodCidade"_s, consultas_.CodigoCidade(Cidade, Uf));
    checagens_.CodCidadeExit2();
}

void TBuscasCadTrans::PBuscaCepLocal(const QString& Cep)
{
    // A blank code ends here in silence, while an unknown one warns the user. Neither touches the
    // address.
    if (Cep.trimmed().isEmpty())
        return;
    const QList<TLinhaCepTransportadora> linhas = consultas_.LinhasCep(Cep.trimmed());
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"CEP não encontrado."_s, nullptr, u"Alerta"_s);
        return;
    }
    const TLinhaCepTransportadora& l = linhas.first();
    // The street type is joined with a point: "Av" and "Paulista" give "Av. Paulista". A blank
    // type leaves the street alone.
    visao_.DefinirTexto(u"Endereco"_s, l.TipoLoc.trimmed().isEmpty() ? l.Rua : l.TipoLoc + u". "_s + l.Rua);
    visao_.DefinirTexto(u"Bairro"_s, l.Bairro);
    visao_.DefinirTexto(u"Estado"_s, l.Uf);
    cidadeDaLinha(l.Cidade, l.Uf);
    if (linhas.size() > 1) {
        visao_.DefinirTexto(u"Estado"_s, linhas[1].Uf);
        cidadeDaLinha(linhas[1].Cidade, linhas[1].Uf);
    }
}

// Gives false only for a refused code, which is also erased and focused again. A disabled or empty
// field passes.
bool TBuscasCadTrans::FValidaCep()
{
    const bool bloqueia = BloqueiaCepNaoCadastrado();
    visao_.DefinirMascara(u"Cep"_s, QString(), 8);
    // Its destructor puts the mask back on all the returns below, so a new early return needs no
    // call of its own.
    struct TRepoeMascara {
        TBuscasCadTrans& b;
        ~TRepoeMascara() { b.PMascaraCep(); }
    } repoe{*this};
    if (!visao_.Habilitado(u"Cep"_s))
        return true;
    const QString cep = cepDigitado();
    if (cep.isEmpty())
        return true;
    // The hyphen is already gone, so a full code has eight characters: "01310-10" leaves seven and
    // is refused.
    if (cep.size() != 8) {
        TMessageUtil::MostrarAlerta(u"CEP inválido."_s);
        visao_.DefinirTexto(u"Cep"_s, QString());
        visao_.Focar(u"Cep"_s);
        return false;
    }
    const QList<TLinhaCepTransportadora> linhas = consultas_.LinhasCep(cep);
    // A code with no row is an error only when the setting says so; otherwise it passes and the
    // address stays as it is.
    if (bloqueia && linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"CEP não cadastrado.\rPara cadastrá-lo, acesse: Cadastros > Cidades/Estados/CEP."_s, nullptr,
            u"Atenção"_s);
        visao_.DefinirTexto(u"Cep"_s, QString());
        visao_.Focar(u"Cep"_s);
        return false;
    }
    const auto vazio = [this](const char* c) { return visao_.Texto(QString::fromLatin1(c)).trimmed().isEmpty(); };
    // The check fills the address only while street, district and state are all blank, so it does
    // not replace typed data.
    if (vazio("Endereco") && vazio("Bairro") && vazio("Estado")) {
        if (linhas.size() == 1) {
            visao_.DefinirTexto(u"Endereco"_s, linhas[0].Rua);
            visao_.DefinirTexto(u"Bairro"_s, linhas[0].Bairro);
            visao_.DefinirTexto(u"Estado"_s, linhas[0].Uf);
            cidadeDaLinha(linhas[0].Cidade, linhas[0].Uf);
        } else if (linhas.size() > 1) {
            visao_.DefinirTexto(u"Estado"_s, linhas[1].Uf);
            cidadeDaLinha(linhas[1].Cidade, linhas[1].Uf);
        }
    }
    return true;
}

void TBuscasCadTrans::btnRecuperaCPFCNPJClick()
{
    const QString tipo = visao_.Texto(u"TipoPessoa"_s).trimmed().toUpper();
    if (tipo == u"J"_s) {
        RecuperaCNPJ();
    } else if (tipo == u"F"_s) {
        TMessageUtil::MostrarAlerta(u"Esta pesquisa funciona somente para CNPJ"_s);
    } else {
        TMessageUtil::MostrarAlerta(u"Informe primeiro se o cadastro é de uma pessoa Física ou Jurídica."_s);
        visao_.Focar(u"MostraTipoPes"_s);
    }
}

void TBuscasCadTrans::RecuperaCNPJ()
{
    const QString digitos = TFuncoes::SomenteNumeros(visao_.Texto(u"CGCCPF"_s)).trimmed();
    if (digitos.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"Para usar essa funcionalidade para pessoa jurídica, é \rnecessário informar um CNPJ válido."_s);
        return;
    }
    // The form's own check of the number comes first, so a refused number makes no call to the
    // service.
    if (!checagens_.CGCCPFExit2())
        return;
    {
        // The inner block takes the hourglass down before the focus moves.
        const TEsperaBuscasTrans espera(visao_);
        try {
            const TJSONConsultaCNPJ r = servicos_.ConsultaCNPJ(digitos);
            const TJSONEndereco& e = r.endereco;
            // An answer with these five fields all empty counts as no data, and nothing is
            // written, not even the name. One of them filled is enough.
            const bool temEndereco = !(e.logradouro.isEmpty() && e.cep.isEmpty() && e.municipio.isEmpty() &&
                                       e.uf.isEmpty() && e.bairro.isEmpty());
            if (temEndereco) {
                if (r.situacao == u"INAPTA"_s)
                    TMessageUtil::MostrarAlerta(
                        u"A situação do CNPJ informado está 'Inativo'.\r(Suspenso, Inapto, Baixada ou Nula) e pode "
                        "ter sua nfe rejeitada junto a SEFAZ.\r Certifique que o CNPJ digitado está correto."_s);
                visao_.DefinirTexto(u"Nome"_s, r.razaoSocial);
                visao_.DefinirTexto(u"Endereco"_s, e.tipoLogradouro + u' ' + e.logradouro);
                visao_.DefinirTexto(u"edtNumero"_s, e.numero);
                visao_.DefinirTexto(u"Bairro"_s, e.bairro);
                visao_.DefinirTexto(u"Estado"_s, e.uf);
                visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(e.cep));
                visao_.DefinirTexto(u"EMail"_s, r.email);
                checagens_.FiltraCidades(e.uf.trimmed());
                const QString cod = consultas_.CodigoCidade(e.municipio, e.uf, true);
                // The code is set only if the list filtered by state has it; otherwise the field
                // keeps its earlier city.
                for (const TCidadeTransportadora& c : checagens_.Cidades())
                    if (!cod.isEmpty() && c.Codigo == cod) {
                        visao_.DefinirTexto(u"CodCidade"_s, cod);
                        checagens_.PosicionaCidade();
                        break;
                    }
                // Only the first phone is used. Both parts are cut to digits and joined before
                // formatting, so "(11)" and "3333-4444" go in as "1133334444".
                if (r.telefones.Count() > 0) {
                    const TJSONTelefone& t = r.telefones.GetItem(0);
                    visao_.DefinirTexto(u"Fone"_s,
                                        FFormataTelefone(FSomenteNumeros(t.ddd) + FSomenteNumeros(t.numero)));
                }
            }
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    }
    // This looks at the name on screen, not at the search, so a name typed earlier moves the focus
    // on even after a failure.
    if (!visao_.Texto(u"Nome"_s).isEmpty())
        visao_.Focar(u"PlacaIni"_s);
}
