/*
 * Ties the control names of the branch register to the members that hold their values, and builds
 * the answers its checks return. The three tables, one per value type, hold pointers to members,
 * so one copy serves every TCamposFilial and a caller can walk them to move values without naming
 * each field. On the answer side, the static functions start from a default that has passed,
 * Alerta and Informa append messages in display order, and Junta chains one answer after another.
 */
#include "access/filiais/campos_filial.h"

namespace {

using C = TCamposFilial;

}  // namespace

// The table is built at the first call and then shared by reference. A text member left out of it
// is not found by Texto: MostraCidade and cmbProcesso, for instance, have no entry. The names are
// compared with case, so "mail" must keep its small letter.
const C::TMapa<QString>& TCamposFilial::Textos()
{
    static const TMapa<QString> mapa{
        {QLatin1String("CodEmpresa"), &C::CodEmpresa},
        {QLatin1String("NomeEmpresa"), &C::NomeEmpresa},
        {QLatin1String("RazaoSocial"), &C::RazaoSocial},
        {QLatin1String("CGC"), &C::CGC},
        {QLatin1String("InscEst"), &C::InscEst},
        {QLatin1String("CEP"), &C::CEP},
        {QLatin1String("Endereco"), &C::Endereco},
        {QLatin1String("Numero"), &C::Numero},
        {QLatin1String("Complemento"), &C::Complemento},
        {QLatin1String("Bairro"), &C::Bairro},
        {QLatin1String("Estado"), &C::Estado},
        {QLatin1String("CodCidade"), &C::CodCidade},
        {QLatin1String("MascaraCont"), &C::MascaraCont},
        {QLatin1String("mail"), &C::mail},
        {QLatin1String("Telefone"), &C::Telefone},
        {QLatin1String("CNAE"), &C::CNAE},
        {QLatin1String("SerieSintegra"), &C::SerieSintegra},
        {QLatin1String("SerieSintegraD"), &C::SerieSintegraD},
        {QLatin1String("CFOPNotaSerieD"), &C::CFOPNotaSerieD},
        {QLatin1String("SerieNFSe"), &C::SerieNFSe},
        {QLatin1String("RegistroJunta"), &C::RegistroJunta},
        {QLatin1String("RecIni"), &C::RecIni},
        {QLatin1String("RecFim"), &C::RecFim},
        {QLatin1String("LancIni"), &C::LancIni},
        {QLatin1String("LancFim"), &C::LancFim},
        {QLatin1String("FiscalIni"), &C::FiscalIni},
        {QLatin1String("FiscalFim"), &C::FiscalFim},
        {QLatin1String("InscMun"), &C::InscMun},
        {QLatin1String("edtSiglaFil"), &C::edtSiglaFil},
        {QLatin1String("Nire"), &C::Nire},
        {QLatin1String("edtFilialJava"), &C::edtFilialJava},
        {QLatin1String("CtaCtb"), &C::CtaCtb},
        {QLatin1String("edtCadEspInssCei"), &C::edtCadEspInssCei},
        {QLatin1String("edtSenhaISS"), &C::edtSenhaISS},
        {QLatin1String("edtFraseISS"), &C::edtFraseISS},
        {QLatin1String("edtNomeSocio"), &C::edtNomeSocio},
        {QLatin1String("edtCodTipoPes"), &C::edtCodTipoPes},
        {QLatin1String("edtCGCCPFSocio"), &C::edtCGCCPFSocio},
        {QLatin1String("edtCst"), &C::edtCst},
        {QLatin1String("edtCsosn"), &C::edtCsosn},
        {QLatin1String("edtDCTFPIS"), &C::edtDCTFPIS},
        {QLatin1String("edtDCTFCOFINS"), &C::edtDCTFCOFINS},
        {QLatin1String("Contador"), &C::Contador},
        {QLatin1String("CpfContador"), &C::CpfContador},
        {QLatin1String("CnpjContador"), &C::CnpjContador},
        {QLatin1String("EnderecoContador"), &C::EnderecoContador},
        {QLatin1String("NumEndContador"), &C::NumEndContador},
        {QLatin1String("ComplEndContador"), &C::ComplEndContador},
        {QLatin1String("BairroContador"), &C::BairroContador},
        {QLatin1String("UFContador"), &C::UFContador},
        {QLatin1String("CodCidadeContador"), &C::CodCidadeContador},
        {QLatin1String("CepContador"), &C::CepContador},
        {QLatin1String("FoneContador"), &C::FoneContador},
        {QLatin1String("FaxContador"), &C::FaxContador},
        {QLatin1String("EMailContador"), &C::EMailContador},
        {QLatin1String("edSequencialCRC"), &C::edSequencialCRC},
        {QLatin1String("edCRC"), &C::edCRC},
        {QLatin1String("edValidadeCRC"), &C::edValidadeCRC},
        {QLatin1String("edtNumProcesso"), &C::edtNumProcesso},
        {QLatin1String("CodCaps"), &C::CodCaps},
        {QLatin1String("edtClientIdCAPS"), &C::edtClientIdCAPS},
        {QLatin1String("edtEmpresaEmissaoFiscalCAPS"), &C::edtEmpresaEmissaoFiscalCAPS},
        {QLatin1String("edtUsuarioSmartTEF"), &C::edtUsuarioSmartTEF},
        {QLatin1String("edtSenhaSmartTEF"), &C::edtSenhaSmartTEF},
        {QLatin1String("edtChaveSmartTEF"), &C::edtChaveSmartTEF},
    };
    return mapa;
}

// Holds the check boxes alone; the other bool members, such as UltimaTeclaEnter or
// UtilizaDavInicial, are facts about the screen or the starting state and have no entry.
const C::TMapa<bool>& TCamposFilial::Marcas()
{
    static const TMapa<bool> mapa{
        {QLatin1String("FilialAtiva"), &C::FilialAtiva},
        {QLatin1String("UsarIPI"), &C::UsarIPI},
        {QLatin1String("ckbExcSublimite"), &C::ckbExcSublimite},
        {QLatin1String("chkUtilizavaEcf"), &C::chkUtilizavaEcf},
        {QLatin1String("chkUtilizaDav"), &C::chkUtilizaDav},
        {QLatin1String("chkGeraRetencaoISS"), &C::chkGeraRetencaoISS},
        {QLatin1String("chkIcmsIncideDifal"), &C::chkIcmsIncideDifal},
        {QLatin1String("chkTransitoJulgado"), &C::chkTransitoJulgado},
    };
    return mapa;
}

// The values are positions in a list or radio group. IdProcesso and CodCaracteristicaTributaria
// are int members too, but they carry identifiers and so stay out.
const C::TMapa<int>& TCamposFilial::Escolhas()
{
    static const TMapa<int> mapa{
        {QLatin1String("rgRegimeTribut"), &C::rgRegimeTribut},
        {QLatin1String("rgDetalheRegNormal"), &C::rgDetalheRegNormal},
        {QLatin1String("rgFormaApuracao"), &C::rgFormaApuracao},
        {QLatin1String("cbExigibilidadeISS"), &C::cbExigibilidadeISS},
        {QLatin1String("CbIncentivoFiscal"), &C::CbIncentivoFiscal},
        {QLatin1String("cmbMostraTipoPes"), &C::cmbMostraTipoPes},
        {QLatin1String("cbbOrigem"), &C::cbbOrigem},
    };
    return mapa;
}

QString TCamposFilial::Texto(const QString& Controle) const
{
    // A linear search that stops at the first equal name and reads the member from this instance
    // through its pointer.
    for (const auto& [nome, membro] : Textos())
        if (nome == Controle)
            return this->*membro;
    // An unknown name and a blank field give the same empty answer, so the caller cannot tell them
    // apart.
    return {};
}

TChecagemFilial TChecagemFilial::Falha(const QString& Texto, const QString& Campo, const QString& Pagina)
{
    TChecagemFilial r;
    r.Passou = false;
    r.Pagina = Pagina;
    // The control goes into the message and not into the answer's Foco, so the focus moves as part
    // of showing that message.
    r.Alerta(Texto, Campo);
    return r;
}

TChecagemFilial TChecagemFilial::FalhaInformada(const QString& Texto, const QString& Campo, const QString& Pagina)
{
    TChecagemFilial r;
    r.Passou = false;
    r.Pagina = Pagina;
    r.Informa(Texto, Campo);
    return r;
}

TChecagemFilial TChecagemFilial::Segue(const QString& Foco, const QString& Pagina)
{
    // Passou keeps its default of true and no message is added, so the check succeeds and merely
    // redirects the focus.
    TChecagemFilial r;
    r.Foco = Foco;
    r.Pagina = Pagina;
    return r;
}

// Leaves Passou alone, so an answer that passed can still carry a warning. The returned reference
// allows calls to be chained.
TChecagemFilial& TChecagemFilial::Alerta(const QString& Texto, const QString& Campo)
{
    // The values fill TMensagemFilial by position: Texto, Informacao, Titulo, Campo. Pagina is
    // left at its default of true, and reordering the struct's members would break this line and
    // the one in Informa.
    Mensagens << TMensagemFilial{Texto, false, QString(), Campo};
    return *this;
}

TChecagemFilial& TChecagemFilial::Informa(const QString& Texto, const QString& Campo)
{
    Mensagens << TMensagemFilial{Texto, true, QString(), Campo};
    return *this;
}

TChecagemFilial& TChecagemFilial::Junta(const TChecagemFilial& Outra)
{
    // The later outcome replaces the earlier one instead of being combined with it: joining a
    // passed answer to a failed one gives passed. Callers must therefore test Passou before they
    // join the next rule.
    Passou = Outra.Passou;
    // An empty page or focus in the later answer keeps the earlier one, so a rule with nothing to
    // say does not cancel a focus already asked for.
    if (!Outra.Pagina.isEmpty())
        Pagina = Outra.Pagina;
    Mensagens << Outra.Mensagens;
    if (!Outra.Foco.isEmpty())
        Foco = Outra.Foco;
    return *this;
}
