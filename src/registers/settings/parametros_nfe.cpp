/*
 * Fills the screen of one branch's NF-e settings, checks what was typed and writes it back.
 * FormCreate loads the stored row or builds defaults, and then shows the service addresses for the
 * key made of state, environment and layout version. Addresses typed in the grid are kept in
 * memory per key, so changing the state and coming back loses nothing. BtOkClick runs conferir
 * first, because gravar relies on it for a valid environment index and for a grid already copied
 * to memory. The row and its addresses are then written in one transaction, and the shared
 * parameters are dropped.
 */
#include "registers/settings/parametros_nfe.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/filiais/tributos_filial.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfews.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/estados_dao.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one layout the issuing builds; every message version of the row
// follows it.
const QString kNFeVersaoLayout = u"4.00"_s;
// The position is the index of the radio group, both when loading and when saving: index 0 stands
// for "1" and index 1 for "2".
const QString kNFeAmbientes[] = {u"1"_s, u"2"_s};
// Must keep the order of the CmbCRT items filled in FormCreate, since only the index links them:
// choosing the third item, index 2, saves "3".
const QStringList kNFeCodigosCRT = {u"1"_s, u"2"_s, u"3"_s};

// The program's version as the documents name their issuing program
// (VERSAOAPL holds ten characters).
QString nfeVersaoAplicacao()
{
    // The first text that is not blank wins, so the application's own version and name serve only
    // when the session has none. Trimming comes before the cut, so that leading spaces do not use
    // up the ten characters.
    for (const QString& v : {ValoresLogin().Versao, QCoreApplication::applicationVersion(),
                             QCoreApplication::applicationName()})
        if (!v.trimmed().isEmpty())
            return v.trimmed().left(10);
    return QString();
}

// A folder as the row keeps it: without a separator at its end.
QString nfePastaSemBarra(QString Pasta)
{
    Pasta = Pasta.trimmed();
    // "/dados/nfe//" becomes "/dados/nfe". The size test keeps a lone "/" from being emptied,
    // which would read as no folder at all.
    while (Pasta.size() > 1 && (Pasta.endsWith(u'/') || Pasta.endsWith(u'\\')))
        Pasta.chop(1);
    return Pasta;
}

}  // namespace

// Nothing is read here; FormCreate does the loading. The view is held by reference, so it must
// outlive this object.
TParametrosNFe::TParametrosNFe(IVisaoParametrosNFe& Visao, TSQLConnection* Conexao, QString CodEmpresa)
    : visao_(Visao), conexao_(Conexao), codEmpresa_(std::move(CodEmpresa))
{
}

const QList<TParametrosNFe::TServico>& TParametrosNFe::Servicos()
{
    // The order is also the order of the grid rows. guardarGrade matches rows to services by
    // position alone, so the grid must be neither sorted nor filtered.
    static const QList<TServico> servicos = {
        {u"1"_s, u"Status do serviço"_s},
        {u"2"_s, u"Autorização"_s},
        {u"3"_s, u"Retorno da autorização"_s},
        {u"4"_s, u"Recepção de eventos"_s},
        {u"5"_s, u"Inutilização"_s},
        {u"6"_s, u"Consulta protocolo"_s},
        {u"C"_s, u"Consulta pública da NF-e"_s},
    };
    return servicos;
}

QString TParametrosNFe::PortalFiscal()
{
    return u"http://www.portalfiscal.inf.br/nfe"_s;
}

void TParametrosNFe::FormCreate()
{
    visao_.DefinirItens(u"CmbVersaoLayout"_s, {kNFeVersaoLayout});
    visao_.DefinirItens(u"CmbCRT"_s, {u"1 - Simples Nacional"_s,
                                      u"2 - Simples Nacional - excesso de sublimite de receita bruta"_s,
                                      u"3 - Regime Normal"_s});
    visao_.DefinirIndice(u"CmbVersaoLayout"_s, 0);

    // A row that comes back with a blank company code is taken as "nothing stored yet" and leads
    // to the defaults below.
    const auto paranfe = TParanfeDao(conexao_).Busca(codEmpresa_);
    QString ambiente, uf, pastaXml, pastaXsd, crt, sincrono, a3, vencPdv;
    if (!paranfe->GetCodempresa().trimmed().isEmpty()) {
        ambiente = paranfe->GetTipoambiente().trimmed();
        uf = paranfe->GetUfws().trimmed();
        pastaXml = paranfe->GetDiretorioxml().trimmed();
        pastaXsd = paranfe->GetDiretorioxsd().trimmed();
        crt = paranfe->GetCodregtribut().trimmed();
        sincrono = paranfe->GetUsaenviosincrono() == 1 ? u"S"_s : u"N"_s;
        a3 = paranfe->GetCertificadoa3().trimmed() == u"S"_s ? u"S"_s : u"N"_s;
        vencPdv = paranfe->GetGerarvencpdv().trimmed() == u"S"_s ? u"S"_s : u"N"_s;
    } else {
        // A new row: the table's defaults, the branch's state, folders in
        // the program's folder and the regime code the branch's regime
        // calls for, so that the branch register finds no conflict.
        uf = TFiliaisDao(conexao_).RetornaCampos(codEmpresa_, {u"ESTADO"_s}).value(0).trimmed();
        pastaXml = plataforma::pastaPrograma() + u"NFe"_s;
        pastaXsd = plataforma::pastaPrograma() + u"NFe/Schemas"_s;
        QString regime;
        int excesso = 0;
        TCadastroFiliaisDao(conexao_).RegimeTributario(codEmpresa_, regime, excesso);
        crt = tributosFilial::CodigoRegimeNFeEsperado(regime, excesso);
        sincrono = u"N"_s;
        a3 = u"N"_s;
        vencPdv = u"N"_s;
    }
    // Stays -1 for an unknown or blank environment, as on a new row, so nothing is selected and
    // conferir refuses to save until the user has chosen one.
    int indiceAmbiente = -1;
    for (int i = 0; i < 2; ++i)
        if (ambiente == kNFeAmbientes[i])
            indiceAmbiente = i;
    visao_.DefinirIndice(u"rgAmbiente"_s, indiceAmbiente);
    visao_.DefinirTexto(u"EdtUFWS"_s, uf);
    visao_.DefinirTexto(u"EdtDiretorioXML"_s, pastaXml);
    visao_.DefinirTexto(u"EdtDiretorioXSD"_s, pastaXsd);
    // A code outside the list gives -1 and leaves the box without a choice, which conferir also
    // refuses.
    visao_.DefinirIndice(u"CmbCRT"_s, static_cast<int>(kNFeCodigosCRT.indexOf(crt)));
    visao_.DefinirTexto(u"ChkEnvioSincrono"_s, sincrono);
    visao_.DefinirTexto(u"ChkCertificadoA3"_s, a3);
    visao_.DefinirTexto(u"ChkGerarVencPdv"_s, vencPdv);
    chaveGrade_.clear();
    // The key is read from the controls, so the state, environment and version have to be filled
    // in before this call.
    mostrarServicos();
    visao_.MostrarPagina(u"PageControl1"_s, u"TabGeral"_s);
}

QString TParametrosNFe::chaveAtual() const
{
    // State SP with the second environment gives "SP|2|4.00"; with no environment chosen it gives
    // "SP||4.00". The state is put in capitals so that "sp" and "SP" share the same addresses.
    const int ambiente = visao_.Indice(u"rgAmbiente"_s);
    return visao_.Texto(u"EdtUFWS"_s).trimmed().toUpper() + u'|'
           + (ambiente >= 0 && ambiente < 2 ? kNFeAmbientes[ambiente] : QString()) + u'|'
           + visao_.Texto(u"CmbVersaoLayout"_s).trimmed();
}

void TParametrosNFe::guardarGrade()
{
    // An empty key means the grid stands for an incomplete choice, so its rows belong to no state
    // and are not kept.
    if (chaveGrade_.isEmpty())
        return;
    const QList<QStringList> linhas = visao_.Grade(u"GradeServicos"_s);
    // Creates the entry when the key is new. Blank addresses are kept too, so an address cleared
    // by the user stays cleared when this key is shown again.
    QHash<QString, QString>& urls = digitados_[chaveGrade_];
    for (int i = 0; i < Servicos().size() && i < linhas.size(); ++i)
        urls[Servicos()[i].Tipo] = linhas[i].value(1).trimmed();
}

void TParametrosNFe::mostrarServicos()
{
    const QString chave = chaveAtual();
    const QStringList partes = chave.split(u'|');
    const bool completa = !partes.value(0).isEmpty() && !partes.value(1).isEmpty() && !partes.value(2).isEmpty();
    QHash<QString, QString> urls;
    // What was typed in this session goes before the stored addresses. An incomplete key does not
    // query the table and shows every service with a blank address.
    if (digitados_.contains(chave))
        urls = digitados_.value(chave);
    else if (completa)
        urls = paranfews::URLsWebService(conexao_, partes[0], partes[1], partes[2]);
    QList<QStringList> linhas;
    for (const TServico& s : Servicos())
        linhas << QStringList{s.Nome, urls.value(s.Tipo)};
    visao_.DefinirGrade(u"GradeServicos"_s, linhas);
    // Addresses belong to a state and an environment: none is typed before
    // both are chosen.
    visao_.Habilitar(u"GradeServicos"_s, completa);
    // Remembers whose addresses the rows are, for the next guardarGrade. Left empty for an
    // incomplete key so that these rows are not stored.
    chaveGrade_ = completa ? chave : QString();
}

void TParametrosNFe::ChaveServicosMudou()
{
    if (chaveAtual() == chaveGrade_)
        return;
    // The old rows must be kept before mostrarServicos replaces both them and chaveGrade_; in the
    // other order the typed text would be lost.
    guardarGrade();
    mostrarServicos();
}

void TParametrosNFe::BtDiretorioXMLClick()
{
    // The mapped path only sets where the dialog starts. An empty answer leaves the text as it
    // was.
    const QString pasta = visao_.EscolherPasta(u"Selecione a pasta dos arquivos XML."_s,
                                               caminhos::mapearCaminho(visao_.Texto(u"EdtDiretorioXML"_s).trimmed()));
    if (!pasta.isEmpty())
        visao_.DefinirTexto(u"EdtDiretorioXML"_s, nfePastaSemBarra(pasta));
}

void TParametrosNFe::BtDiretorioXSDClick()
{
    const QString pasta = visao_.EscolherPasta(u"Selecione a pasta dos schemas."_s,
                                               caminhos::mapearCaminho(visao_.Texto(u"EdtDiretorioXSD"_s).trimmed()));
    if (!pasta.isEmpty())
        visao_.DefinirTexto(u"EdtDiretorioXSD"_s, nfePastaSemBarra(pasta));
}

bool TParametrosNFe::criarPasta(const QString& Controle, const QString& Pasta)
{
    // The disk is reached through the mapped path, while the message, like the stored row, shows
    // the folder as typed.
    const QString caminho = caminhos::mapearCaminho(Pasta);
    // mkpath also creates the missing parent folders.
    if (QDir(caminho).exists() || QDir().mkpath(caminho))
        return true;
    TMessageUtil::MostrarErro(u"Não foi possível criar a pasta %1."_s.arg(Pasta));
    visao_.MostrarPagina(u"PageControl1"_s, u"TabGeral"_s);
    visao_.Focar(Controle);
    return false;
}

bool TParametrosNFe::conferir()
{
    // Returns false in every case, so that a check can report, show the page, focus the control
    // and leave in one statement.
    const auto falha = [this](const QString& Mensagem, const QString& Pagina, const QString& Controle) {
        TMessageUtil::MostrarAlerta(Mensagem);
        visao_.MostrarPagina(u"PageControl1"_s, Pagina);
        visao_.Focar(Controle);
        return false;
    };
    // gravar uses this index directly on kNFeAmbientes, so a save must not get past here without a
    // choice.
    if (visao_.Indice(u"rgAmbiente"_s) < 0)
        return falha(u"Informe o ambiente da NF-e."_s, u"TabGeral"_s, u"rgAmbiente"_s);
    const QString uf = visao_.Texto(u"EdtUFWS"_s).trimmed().toUpper();
    if (uf.isEmpty() || !TEstadosDao(conexao_).Existe(uf))
        return falha(u"Estado dos web services não cadastrado."_s, u"TabGeral"_s, u"EdtUFWS"_s);
    if (visao_.Indice(u"CmbCRT"_s) < 0)
        return falha(u"Informe o Código de Regime Tributário (CRT)."_s, u"TabGeral"_s, u"CmbCRT"_s);
    const QString pastaXml = nfePastaSemBarra(visao_.Texto(u"EdtDiretorioXML"_s));
    if (pastaXml.isEmpty())
        return falha(u"Informe a pasta dos arquivos XML."_s, u"TabGeral"_s, u"EdtDiretorioXML"_s);
    // Brings the grid into line with the state now in the box, then copies its rows to digitados_,
    // from which the check below and gravar read them.
    ChaveServicosMudou();
    guardarGrade();
    const QHash<QString, QString> urls = digitados_.value(chaveGrade_);
    for (const TServico& s : Servicos()) {
        const QString url = urls.value(s.Tipo);
        // A blank address passes: a service may be left without one.
        if (!url.isEmpty() && !url.startsWith(u"https://"_s, Qt::CaseInsensitive))
            return falha(u"O endereço do serviço \"%1\" deve começar com https://."_s.arg(s.Nome),
                         u"TabWebServices"_s, u"GradeServicos"_s);
    }
    // Folders are made only after every typed value has passed, so a refused entry creates none.
    if (!criarPasta(u"EdtDiretorioXML"_s, pastaXml))
        return false;
    const QString pastaXsd = nfePastaSemBarra(visao_.Texto(u"EdtDiretorioXSD"_s));
    // The schemas folder is optional, unlike the XML folder: blank passes without creating
    // anything.
    return pastaXsd.isEmpty() || criarPasta(u"EdtDiretorioXSD"_s, pastaXsd);
}

void TParametrosNFe::gravar()
{
    TParanfe p;
    p.SetCodempresa(codEmpresa_);
    p.SetTipoambiente(kNFeAmbientes[visao_.Indice(u"rgAmbiente"_s)]);
    const QString uf = visao_.Texto(u"EdtUFWS"_s).trimmed().toUpper();
    p.SetUfws(uf);
    const QString versao = visao_.Texto(u"CmbVersaoLayout"_s).trimmed();
    p.SetVersaolayout(versao);
    p.SetVersaocabecxml(versao);
    p.SetVersaodadoscabecxml(versao);
    p.SetVersaoenvilotexml(versao);
    p.SetVersaoproclotexml(versao);
    p.SetVersaoprocdistxml(versao);
    p.SetVersaoconssitxml(versao);
    p.SetVersaoinutxml(versao);
    p.SetVersaocancxml(versao);
    p.SetVersaocontigxml(versao);
    p.SetPortalfiscal(PortalFiscal());
    p.SetVersaoapl(nfeVersaoAplicacao());
    p.SetDiretorioxml(nfePastaSemBarra(visao_.Texto(u"EdtDiretorioXML"_s)));
    p.SetDiretorioxsd(nfePastaSemBarra(visao_.Texto(u"EdtDiretorioXSD"_s)));
    p.SetCodregtribut(kNFeCodigosCRT.value(visao_.Indice(u"CmbCRT"_s)));
    p.SetUsaenviosincrono(visao_.Texto(u"ChkEnvioSincrono"_s) == u"S"_s ? 1 : 0);
    p.SetCertificadoa3(visao_.Texto(u"ChkCertificadoA3"_s) == u"S"_s ? u"S"_s : u"N"_s);
    p.SetGerarvencpdv(visao_.Texto(u"ChkGerarVencPdv"_s) == u"S"_s ? u"S"_s : u"N"_s);
    TParanfeDao(conexao_).GravaConfiguracaoEmissao(p);

    const QString ambiente = p.GetTipoambiente();
    // conferir has just stored the grid under this key, so these are the addresses on the screen.
    const QHash<QString, QString> urls = digitados_.value(chaveGrade_);
    for (const TServico& s : Servicos()) {
        const QString url = urls.value(s.Tipo);
        // Only filled addresses are written.
        if (!url.isEmpty())
            paranfews::GravaURLWebService(conexao_, uf, s.Tipo, ambiente, versao, url);
    }
}

void TParametrosNFe::BtOkClick()
{
    if (!conferir())
        return;
    // On failure the message is shown and the screen stays open with what was typed, ready for
    // another try.
    try {
        conexao_->ExecutarEmTransacao([this] { gravar(); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação:\r"_s + MensagemDe(e) + u"\r"_s
                                    + u"Tente novamente."_s);
        return;
    }
    // Every reader of the branch's settings reads the new row.
    TParametrosBO::destruirInstancia();
    TMessageUtil::MostrarInformacao(u"Dados gravados com sucesso."_s);
    visao_.Fechar();
}

void TParametrosNFe::BtCancelarClick()
{
    // Nothing typed has reached the tables by now, since only BtOkClick writes them.
    visao_.Fechar();
}
