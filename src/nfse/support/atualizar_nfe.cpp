/*
 * Installs the fiscal signer programs and the XSD schema sets from the resource folder, and
 * imports the CEST table. Nearly all writing ends in GravarRecurso, which looks a resource up by
 * type and name and replaces the target file. The tables and helpers in the namespace decide which
 * files a provider needs and what their resources are called. The NF-e and NFC-e updates set a
 * flag for the branch once everything is written, and the login uses it to run pending updates
 * only. Failures come out as Exception with a text for the user.
 */
#include "nfse/support/atualizar_nfe.h"

#include "nfse/support/confcteimportacao_dao.h"

#include "access/login/atualizacao_arquivos_fiscais.h"
#include "core/db/sql_connection.h"
#include "core/datas/datas.h"
#include "core/db/sql_query.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"
#include "refdata/fiscal/codcest_dao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace instaladorFiscal {

// A file name as its resource names it: without ".xsd", and without the
// characters given.
QString recursoDoArquivo(QString Arquivo, const QString& Retirar = QStringLiteral("_-."))
{
    // The extension goes first, because removing the dots would hide it: "consSitNFe_v4.00.xsd"
    // becomes "consSitNFe_v4.00" and then "consSitNFev400".
    if (Arquivo.endsWith(QLatin1String(".xsd")))
        Arquivo.chop(4);
    for (const QChar c : Retirar)
        Arquivo.remove(c);
    return Arquivo;
}

QStringList comSufixo(const char* Nomes, const char* Sufixo)
{
    // The names stand in one string separated by blanks, and doubled blanks give no empty name:
    // "nfe procNFe" with "_v4.00.xsd" gives "nfe_v4.00.xsd" and "procNFe_v4.00.xsd".
    QStringList r;
    for (const QString& n : QString::fromLatin1(Nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r << n + QString::fromLatin1(Sufixo);
    return r;
}

QString versaoPorProcesso(const QString& Arquivo)
{
    // Asks the program itself for its version and takes the first line of its output. A program
    // that does not start within 5 seconds, or does not end within 10 more, gives an empty
    // version, which the caller treats like any other mismatch.
    QProcess p;
    p.start(Arquivo, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!p.waitForStarted(5000))
        return {};
    if (!p.waitForFinished(10000)) {
        p.kill();  // our own child only
        p.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The two-file NFS-e sets: "nfse.xsd" and the 2002 signature schema.
const char* const kConjuntosDuplos[] = {"IPMXSD",        "WebIssXSD",     "ElXSD",          "LibreXSD",
                                        "SystemProXSD",  "IssVitoriaXSD", "AbacoXSD",       "GovDigitalXSD",
                                        "IssDigitalXSD", "IssNetXSD",     "FiorilliXSD",    "SigCorpXSD",
                                        "SiapNetXSD",    "SmarAPDXSD",    "SudoesteXSD"};

// The name a schema gets on disk and the name of the resource it is copied from.
struct TArquivoRecurso {
    const char* arquivo;
    const char* recurso;
};
// The initializer_list only points at its entries, so a copy of this struct still refers to the
// original's entries. They live as long as the constant table below.
struct TConjuntoCurto {
    const char* nome;
    std::initializer_list<TArquivoRecurso> arquivos;
};
// These resource names are spelled out because they do not all follow the rule of
// recursoDoArquivo: "TiposNFe_v01.xsd" would give "SPXSDTiposNFev01", but its resource is
// "SPXSDTiposNFe". A new file in a set needs both names here.
const TConjuntoCurto kConjuntosCurtos[] = {
    {"BHXSD",
     {{"nfse.xsd", "BHXSDNfse"},
      {"xmldsig-core-schema.xsd", "BHXSDxmldsigcoreschema"},
      {"xmldsig-core-schema20020212.xsd", "BHXSDxmldsigcoreschema20020212"}}},
    {"SPXSD",
     {{"xmldsig-core-schema_v01.xsd", "SPXSDxmldsigcoreschema"},
      {"TiposNFe_v01.xsd", "SPXSDTiposNFe"},
      {"PedidoEnvioRPS_v01.xsd", "SPXSDPedidoEnvioRPS"},
      {"PedidoEnvioLoteRPS_v01.xsd", "SPXSDPedidoEnvioLoteRPS"}}},
    {"RJXSD",
     {{"xmldsig-core-schema_v01.xsd", "RJXSDxmldsigcoreschema"},
      {"tipos_nfse_v01.xsd", "RJXSDtiposnfsev"},
      {"nfse_pcrj_v01.xsd", "RJXSDnfsepcrj"}}},
    {"CMPXSD",
     {{"xmldsig-core-schema_v1.01.xsd", "CMPXSDxmldsigcoreschema"},
      {"Tipos.xsd", "CMPXSDTipos"},
      {"ReqEnvioLoteRPS.xsd", "CMPXSDReqEnvioLoteRPS"}}},
    {"MOCXSD",
     {{"xmldsig-core-schema20020212.xsd", "MOCXSDxmldsigcoreschema"},
      {"tipos_simples.xsd", "MOCXSDtipossimples"},
      {"tipos_complexos.xsd", "MOCXSDtiposcomplexos"}}},
    {"PRONIMXSD",
     {{"xmldsig-core-schema20020212.xsd", "PRONIMXSDxmldsigcoreschema20020212"}, {"nfse.xsd", "PRONIMXSDnfsev202"}}},
    {"NLXSD", {{"nfse.xsd", "NLXSDNfse"}, {"xmldsig-core-schema.xsd", "NLXSDxmldsigcoreschema"}}},
    {"DFXSD", {{"nfse.xsd", "DFXSDNfse"}, {"xmldsig-core-schema20020212.xsd", "DFXSDxmldsigcoreschema"}}},
    {"BethaXSD202",
     {{"nfse_v202.xsd", "BethaXSD202nfsev202"},
      {"xmldsig-core-schema20020212.xsd", "BethaXSD202xmldsigcoreschema20020212"}}},
    {"IssRecifeXSD",
     {{"nfse.xsd", "IssRecifeXSDnfse"}, {"xmldsig-core-schema_v01.xsd", "IssRecifeXSDxmldsigcoreschemav01"}}},
    {"ETHERIUMXSD",
     {{"nfse.xsd", "ETHERIUMXSDnfsev204"},
      {"xmldsig-core-schema20020212.xsd", "ETHERIUMXSDxmldsigcoreschema20020212"}}},
    {"SinteseXSD",
     {{"nfse.xsd", "SinteseXSDnfse"}, {"xmldsig-core-schema20020212.xsd", "SintesepXSDxmldsigcoreschema20020212"}}},
    {"AbacoXSD 2010",
     {{"nfse_v2010.xsd", "AbacoXSDnfsev2010"},
      {"xmldsig-core-schema20020212.xsd", "AbacoXSDxmldsigcoreschema20020212"}}},
    {"SmarAPDXSD 2.04",
     {{"nfse.xsd", "SmarAPDXSDnfse204"},
      {"xmldsig-core-schema20020212.xsd", "SmarAPDXSDxmldsigcoreschema20020212204"}}},
};

// The long sets: their files, the resource names by the rule.
QStringList conjuntoLongo(const QString& Nome)
{
    // The pointer stays null for a name that is not listed, and the result is then an empty list,
    // so the caller writes nothing. The lists hold the file names without ".xsd", which is added
    // at the end.
    const char* lista = nullptr;
    if (Nome == QLatin1String("IssSPXSD"))
        lista = "PedidoCancelamentoLote_v01 PedidoCancelamentoNFe_v01 PedidoConsultaCNPJ_v01 PedidoConsultaLote_v01 "
                "PedidoConsultaNFe_v01 PedidoConsultaNFePeriodo_v01 PedidoEnvioLoteRPS_v01 PedidoEnvioRPS_v01 "
                "PedidoInformacoesLote_v01 RetornoCancelamentoNFe_v01 RetornoConsulta_v01 RetornoConsultaCNPJ_v01 "
                "RetornoEnvioLoteRPS_v01 RetornoEnvioRPS_v01 RetornoInformacoesLote_v01 TiposNFe_v01 "
                "xmldsig-core-schema_v01";
    else if (Nome == QLatin1String("GINFESXSD"))
        lista = "xmldsig-core-schema20020212_v03 xmldsig-core-schema_v02 tipos_v03 tipos_v02 "
                "servico_enviar_lote_rps_resposta_v03 servico_enviar_lote_rps_envio_v03 "
                "servico_enviar_lote_rps_envio_v02 servico_consultar_situacao_lote_rps_resposta_v03 "
                "servico_consultar_situacao_lote_rps_envio_v03 servico_consultar_situacao_lote_rps_envio_v02 "
                "servico_consultar_nfse_rps_resposta_v03 servico_consultar_nfse_rps_envio_v03 "
                "servico_consultar_nfse_rps_envio_v02 servico_consultar_nfse_resposta_v03 "
                "servico_consultar_nfse_envio_v03 servico_consultar_nfse_envio_v02 "
                "servico_consultar_lote_rps_resposta_v03 servico_consultar_lote_rps_envio_v03 "
                "servico_consultar_lote_rps_envio_v02 servico_cancelar_nfse_resposta_v03 "
                "servico_cancelar_nfse_envio_v03 servico_cancelar_nfse_envio_v02 cabecalho_v03";
    else if (Nome == QLatin1String("WebIssXSD10"))
        lista = "servico_cancelar_nfse_envio servico_cancelar_nfse_resposta servico_consultar_lote_rps_envio "
                "servico_consultar_lote_rps_resposta servico_consultar_nfse_envio servico_consultar_nfse_resposta "
                "servico_consultar_nfse_rps_envio servico_consultar_nfse_rps_resposta "
                "servico_consultar_situacao_lote_rps_envio servico_consultar_situacao_lote_rps_resposta "
                "servico_enviar_lote_rps_envio servico_enviar_lote_rps_resposta servico_gerar_nfse_envio "
                "servico_gerar_nfse_resposta tipos_complexos tipos_simples xmldsig-core-schema20020212";
    else if (Nome == QLatin1String("BethaXSD"))
        lista = "servico_cancelar_nfse_envio_v01 servico_cancelar_nfse_resposta_v01 servico_consultar_lote_rps_envio_v01 "
                "servico_consultar_lote_rps_resposta_v01 servico_consultar_nfse_envio_v01 "
                "servico_consultar_nfse_resposta_v01 servico_consultar_nfse_rps_envio_v01 "
                "servico_consultar_nfse_rps_resposta_v01 servico_consultar_situacao_lote_rps_envio_v01 "
                "servico_consultar_situacao_lote_rps_resposta_v01 servico_enviar_lote_rps_envio_v01 "
                "servico_enviar_lote_rps_resposta_v01 TiposNFe_v01 xmldsig-core-schema_v01";
    else if (Nome == QLatin1String("PadraoNacional"))
        lista = "DPS_v1.00 evento_v1.00 NFSe_v1.00 pedRegEvento_v1.00 tiposComplexos_v1.00 tiposEventos_v1.00 "
                "tiposSimples_v1.00 xmldsig-core-schema_v1.00";
    return lista ? comSufixo(lista, ".xsd") : QStringList();
}

// The schema set of a provider code; empty for the codes without one.
QString conjuntoDaPrefeitura(int Codigo, bool G2KA)
{
    // The names returned here have to match, letter for letter, a name in kConjuntosDuplos,
    // kConjuntosCurtos or conjuntoLongo; a name found in none of them would write no file and
    // raise nothing. G2KA changes the answer for codes 1 and 4 only.
    switch (Codigo) {
    // RetornaPrefeitura also answers 0 for a branch without NFS-e parameters, so such a branch
    // gets this set.
    case 0: return QStringLiteral("BHXSD");
    case 1: return G2KA ? QStringLiteral("SPXSD") : QStringLiteral("IssSPXSD");
    case 2: return QStringLiteral("RJXSD");
    case 3: return QStringLiteral("CMPXSD");
    case 4: return G2KA ? QStringLiteral("MOCXSD") : QStringLiteral("PRONIMXSD");
    case 5: return QStringLiteral("NLXSD");
    case 6: return QStringLiteral("DFXSD");
    case 7: case 8: case 23: case 28: case 35: case 39: return QStringLiteral("GINFESXSD");
    case 9: return QStringLiteral("IPMXSD");
    case 10: case 12: case 19: case 36: case 38: return QStringLiteral("WebIssXSD");
    case 11: case 43: return QStringLiteral("ElXSD");
    case 14: return QStringLiteral("LibreXSD");
    case 15: case 20: case 21: return QStringLiteral("BethaXSD202");
    case 16: return QStringLiteral("SystemProXSD");
    case 17: return QStringLiteral("IssRecifeXSD");
    case 18: return QStringLiteral("IssVitoriaXSD");
    case 24: return QStringLiteral("AbacoXSD");
    case 25: case 27: return QStringLiteral("GovDigitalXSD");
    case 26: case 34: return QStringLiteral("IssDigitalXSD");
    case 29: return QStringLiteral("IssNetXSD");
    case 30: return QStringLiteral("FiorilliXSD");
    case 32: return QStringLiteral("SigCorpXSD");
    case 33: return QStringLiteral("SiapNetXSD");
    case 37: return QStringLiteral("ETHERIUMXSD");
    case 40: return QStringLiteral("SinteseXSD");
    case 41: case 45: return QStringLiteral("SmarAPDXSD");
    case 42: return QStringLiteral("AbacoXSD 2010");
    case 46: return QStringLiteral("SudoesteXSD");
    case 47: return QStringLiteral("WebIssXSD10");
    case 48: return QStringLiteral("SmarAPDXSD 2.04");
    case 49: return QStringLiteral("BethaXSD");
    case 999: return QStringLiteral("PadraoNacional");
    default: return {};
    }
}

// Today is on or after the date; a missing date (the zero date) is in force.
bool emVigor(const QDateTime& Data) { return !Data.isValid() || QDate::currentDate() >= Data.date(); }

// Offers the updates to the login through an interface. It holds no state: each call builds its
// own TAtualizarNFe for the connection and branch given.
class TAtualizacaoLogin final : public IAtualizacaoArquivosFiscais {
public:
    void AtualizarXSDPendentes(TSQLConnection* Conexao, const QString& CodEmpresa) override
    {
        TAtualizarNFe atualizar(Conexao, CodEmpresa);
        // With true, a branch already flagged as updated is skipped. The NF-e update runs first,
        // and if it raises, the NFC-e update is not reached.
        atualizar.AtualizarXSDNFe(true);
        atualizar.AtualizarXSDNFCe(true);
    }
    void AtualizarXSDNFe(TSQLConnection* Conexao, const QString& CodEmpresa) override
    {
        // With false the flag is ignored and the schemas are written again even for a branch
        // already updated.
        TAtualizarNFe(Conexao, CodEmpresa).AtualizarXSDNFe(false);
    }
    void AtualizarArquivos(TSQLConnection* Conexao, const QString& CodEmpresa) override
    {
        TAtualizarNFe(Conexao, CodEmpresa).AtualizarArquivos();
    }
};

}  // namespace instaladorFiscal

using namespace instaladorFiscal;

TAtualizarNFe::TAtualizarNFe(TSQLConnection* Conexao, const QString& CodEmpresa)
    : conexao_(Conexao), codEmpresa_(CodEmpresa)
{
}

void TAtualizarNFe::CriarDiretorio(const QString& Arquivo)
{
    // Takes the path of a file, not of a folder, and creates the whole chain of folders above it.
    // Folders that already exist count as success.
    const QString pasta = QFileInfo(Arquivo).absolutePath();
    if (!QDir().mkpath(pasta))
        throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
}

bool TAtualizarNFe::TemRecursosFiscais()
{
    // The update methods that ask this first do nothing on an installation without the resource
    // folder, instead of failing on the first missing resource.
    return QDir(instalacao::PastaRecursosFiscais()).exists();
}

bool TAtualizarNFe::TemRecurso(const QString& NomeRecurso, const QString& TipoRecurso) const
{
    // The resource type is a subfolder and the resource a file in it. Names are compared without
    // regard to case, also on file systems that tell case apart; a missing subfolder lists no
    // files and gives false.
    const QString pasta = instalacao::PastaRecursosFiscais() + TipoRecurso + QLatin1Char('/');
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        if (nome.compare(NomeRecurso, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Copies one resource to a target path, creating the folder if needed. With Sobrescrever false an
// existing target is kept and the call ends quietly, even when the resource does not exist;
// otherwise a missing resource raises.
void TAtualizarNFe::GravarRecurso(const QString& Arquivo, const QString& NomeRecurso, bool Sobrescrever,
                                  const QString& TipoRecurso)
{
    CriarDiretorio(Arquivo);
    if (QFile::exists(Arquivo) && !Sobrescrever)
        return;
    const QString pasta = instalacao::PastaRecursosFiscais() + TipoRecurso + QLatin1Char('/');
    QString origem;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        if (nome.compare(NomeRecurso, Qt::CaseInsensitive) == 0) {
            origem = pasta + nome;
            break;
        }
    // Checked before the old target is touched, so a missing resource leaves the installed file as
    // it was.
    if (origem.isEmpty())
        throw Exception(QStringLiteral("Resource %1 not found").arg(NomeRecurso));
    // QFile::copy refuses an existing target, so the old file is removed first. It is made
    // writable before that, because a read-only file may resist deletion.
    if (QFile::exists(Arquivo)) {
        QFile::setPermissions(Arquivo, QFile::permissions(Arquivo) | QFileDevice::WriteOwner);
        QFile::remove(Arquivo);
    }
    if (!QFile::copy(origem, Arquivo))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(Arquivo));
    // The copy would take over a read-only mark of the resource; adding owner write keeps the
    // installed file replaceable by the next update.
    QFile::setPermissions(Arquivo, QFile::permissions(origem) | QFileDevice::WriteOwner);
}

QString TAtualizarNFe::VersaoBanco(const QString& Tipo)
{
    try {
        // Any failure of this query is answered with the request to update the database, and the
        // original reason is dropped.
        return TConfcteimportacaoDao(conexao_).VersaoPrograma(Tipo);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Efetue a atualização da base de dados."));
    }
}

QString TAtualizarNFe::VersaoArquivo(const QString& Arquivo)
{
    // A missing file gives an empty version. A version reader registered elsewhere comes before
    // starting the program with "--version".
    if (!QFile::exists(Arquivo))
        return {};
    if (const auto& versao = Registro<TVersaoProgramaFiscal>::atual())
        return versao(Arquivo);
    return versaoPorProcesso(Arquivo);
}

int TAtualizarNFe::RetornaPrefeitura()
{
    const auto parametros = TParanfseDao(conexao_).Busca(codEmpresa_);
    // A branch without an NFS-e parameter row gives 0, which conjuntoDaPrefeitura reads as a
    // provider code like any other.
    return parametros ? parametros->GetPrefeitura() : 0;
}

// Brings one signer program up to date and raises if none is in place at the end. Tipo selects the
// expected version in the database, NomeRecurso the copy under "EXEFILE". With Forcar the version
// no longer matters: the program is replaced whenever a copy is available.
void TAtualizarNFe::AtualizarAssinador(const QString& Tipo, const QString& NomeRecurso, const QString& Arquivo,
                                       bool Forcar)
{
    const QString esperada = VersaoBanco(Tipo);
    const bool existe = QFile::exists(Arquivo);
    const QString versao = VersaoArquivo(Arquivo);
    // Without an expected version in the database only a missing program counts as outdated. With
    // "1.2" expected, an installed "1.1" is outdated, and so is a program whose version could not
    // be read, because empty differs from "1.2".
    const bool desatualizado = esperada.isEmpty() ? !existe : versao != esperada;
    // Without a copy to write, the program in place is kept: removing it
    // first would leave the workstation without its signer.
    if ((desatualizado || Forcar) && (TemRecurso(NomeRecurso, QStringLiteral("EXEFILE")) || !existe)) {
        QFile::remove(Arquivo);  // a program that runs stays in place
        // Sobrescrever is false on purpose: if the removal above failed because the program is
        // running, the file still exists and GravarRecurso returns without touching it. A program
        // that is missing and has no resource raises here.
        GravarRecurso(Arquivo, NomeRecurso, false, QStringLiteral("EXEFILE"));
    }
    if (!QFile::exists(Arquivo))
        throw Exception(QStringLiteral("Falha ao copiar %1 para o diretório.").arg(Arquivo));
}

QString TAtualizarNFe::PastaXSDNFSe() const
{
    QString pasta = plataforma::pastaPrograma() + QStringLiteral("nfse_xsd");
    // An internal installation keeps one folder per branch, since the set written depends on the
    // branch's provider: branch "03" uses "nfse_xsd03/", while branch "00" and other installations
    // use "nfse_xsd/".
    if (instalacao::InstalacaoInterna() && codEmpresa_ != QLatin1String("00"))
        pasta += codEmpresa_;
    return pasta + QLatin1Char('/');
}

// Writes the files of one set, overwriting those in place. The set is searched first among the
// two-file sets, then the short sets, then the long ones. Names are compared whole, so "AbacoXSD"
// and "AbacoXSD 2010" remain separate sets. Files of a set written earlier under other names are
// not removed.
void TAtualizarNFe::gravarConjuntoNFSe(const QString& Pasta, const QString& Conjunto)
{
    const QString texto = QStringLiteral("TEXT");
    for (const char* duplo : kConjuntosDuplos)
        if (Conjunto == QLatin1String(duplo)) {
            // For "IPMXSD" the resources are "IPMXSDnfse" and "IPMXSDxmldsigcoreschema20020212".
            GravarRecurso(Pasta + QStringLiteral("nfse.xsd"), Conjunto + QStringLiteral("nfse"), true, texto);
            GravarRecurso(Pasta + QStringLiteral("xmldsig-core-schema20020212.xsd"),
                          Conjunto + QStringLiteral("xmldsigcoreschema20020212"), true, texto);
            return;
        }
    for (const TConjuntoCurto& curto : kConjuntosCurtos)
        if (Conjunto == QLatin1String(curto.nome)) {
            for (const TArquivoRecurso& a : curto.arquivos)
                GravarRecurso(Pasta + QLatin1String(a.arquivo), QLatin1String(a.recurso), true, texto);
            return;
        }
    // The national set keeps the underscore in its resource names, the others drop it:
    // "DPS_v1.00.xsd" is read from "PadraoNacionalDPS_v100", but "tipos_v03.xsd" of GINFESXSD from
    // "GINFESXSDtiposv03".
    const bool nacional = Conjunto == QLatin1String("PadraoNacional");
    for (const QString& arquivo : conjuntoLongo(Conjunto))
        GravarRecurso(Pasta + arquivo,
                      Conjunto + recursoDoArquivo(arquivo, nacional ? QStringLiteral("-.") : QStringLiteral("_-.")),
                      true, texto);
}

// Refreshes the three signers and then the NFS-e schema set of the branch's provider. The signers
// come first, so a provider without a schema set still gets them; a signer that cannot be put in
// place raises and ends the run before the schemas.
void TAtualizarNFe::AtualizarArquivos()
{
    if (!TemRecursosFiscais())
        return;
    const QString programa = plataforma::pastaPrograma();
    QDir().mkpath(programa + QStringLiteral("Temp"));
    AtualizarAssinador(QStringLiteral("NFe"), QStringLiteral("NFEEXE"), programa + QStringLiteral("QVD_Assinatura_NF-e.exe"), true);
    AtualizarAssinador(QStringLiteral("NFSe"), QStringLiteral("NFSEEXE"),
                       programa + QStringLiteral("QVD_Assinatura_NFS-e.exe"), true);
    AtualizarAssinador(QStringLiteral("NFCe"), QStringLiteral("NFCEEXE"),
                       programa + QStringLiteral("QVD_Assinatura_NFC-e.exe"), true);
    const QString pasta = PastaXSDNFSe();
    const int prefeitura = RetornaPrefeitura();
    const auto logada = TParametrosBO::getInstancia(conexao_)->RetornaParanfse();
    // The provider code is looked up for codEmpresa_, while this flag comes from the parameters
    // that TParametrosBO returns without being given a branch. Missing parameters count as no
    // G2KA.
    const bool g2ka = logada && logada->GetIntegg2ka() == QLatin1String("S");
    const QString conjunto = conjuntoDaPrefeitura(prefeitura, g2ka);
    if (conjunto.isEmpty())
        return;
    gravarConjuntoNFSe(pasta, conjunto);
    // Provider 1 with G2KA uses the set "SPXSD", whose files include this one; it is checked once
    // more on disk after the copy.
    if (prefeitura == 1 && g2ka && !QFile::exists(pasta + QStringLiteral("TiposNFe_v01.xsd")))
        throw Exception(QStringLiteral("Falha ao copiar %1 para o diretório.").arg(QStringLiteral("TiposNFe_v01.xsd")));
}

// Writes the NF-e schemas into Pasta, which is given without a closing separator. The order
// matters: the technical notes further down write again over files of the base set, and the last
// write stays. NFCe changes only which parameter dates the 2020 note.
void TAtualizarNFe::GravarXSDNFe(const QString& Pasta, bool NFCe)
{
    const QString texto = QStringLiteral("TEXT");
    const auto grava = [&](const QString& Arquivo, const QString& Recurso = {}) {
        // Without a resource name the rule applies, so "nfe_v4.00.xsd" is read from "nfev400". The
        // explicit name serves variants of a file that keep the same name on disk.
        GravarRecurso(Pasta + QLatin1Char('/') + Arquivo, Recurso.isEmpty() ? recursoDoArquivo(Arquivo) : Recurso,
                      true, texto);
    };
    const QStringList geracao200 = comSufixo(
        "cancNFe_v2.00 consCad_v2.00 consReciNFe_v2.00 consSitNFe_v2.01 consStatServ_v2.00 e110111_v1.00 "
        "envEventoCancNFe_v1.00 enviNFe_v2.00 eventoCancNFe_v1.00 inutNFe_v2.00 leiauteCancNFe_v2.00 "
        "leiauteConsSitNFe_v2.01 leiauteConsStatServ_v2.00 leiauteConsultaCadastro_v2.00 leiauteEvento_v1.00 "
        "leiauteEventoCancNFe_v1.00 leiauteInutNFe_v2.00 leiauteNFe_v2.00 nfe_v2.00 procCancNFe_v2.00 "
        "procEventoCancNFe_v1.00 procInutNFe_v2.00 procNFe_v2.00 retCancNFe_v2.00 retConsCad_v2.00 "
        "retConsReciNFe_v2.00 retConsSitNFe_v2.01 retConsStatServ_v2.00 retEnvEventoCancNFe_v1.00 "
        "retEnviNFe_v2.00 retInutNFe_v2.00 tiposBasico_v1.03 xmldsig-core-schema_v1.01",
        ".xsd");
    for (const QString& a : geracao200)
        grava(a);
    const char* const geracoes =
        "consReciNFe consSitNFe consStatServ enviNFe inutNFe leiauteConsSitNFe leiauteConsStatServ leiauteInutNFe "
        "leiauteNFe nfe procInutNFe procNFe retConsReciNFe retConsSitNFe retConsStatServ retEnviNFe retInutNFe "
        "tiposBasico";
    // Each base name is written once per layout version, for example "enviNFe_v3.10.xsd" and
    // "enviNFe_v4.00.xsd", so both versions stand side by side in the folder.
    for (const char* versao : {"_v3.10.xsd", "_v4.00.xsd"})
        for (const QString& a : comSufixo(geracoes, versao))
            grava(a);
    const auto parametros = TParametrosBO::getInstancia(conexao_);
    const QDateTime nt2018 = parametros->RetornaParaDiv(QStringLiteral("DATA_NT_2018.005_1.0"))->GetCampoDate();
    const QDateTime nt2018v110 = parametros->RetornaParaDiv(QStringLiteral("NOTATECNICA_2018.005_1.10"))->GetCampoDate();
    // When only the later note is in force, the 1.0 layout is still written and then replaced by
    // the 1.10 one below. The query layout "leiauteConsSitNFe_v4.00.xsd" has a single variant,
    // used for either note. A parameter without a date counts as in force.
    if (emVigor(nt2018) || emVigor(nt2018v110)) {
        grava(QStringLiteral("leiauteNFe_v4.00.xsd"), QStringLiteral("leiauteNFev400v100"));
        grava(QStringLiteral("leiauteConsSitNFe_v4.00.xsd"), QStringLiteral("leiauteConsSitNFev400v110"));
        if (emVigor(nt2018v110))
            grava(QStringLiteral("leiauteNFe_v4.00.xsd"), QStringLiteral("leiauteNFev400v110"));
    }
    const QString chave2020 = NFCe ? QStringLiteral("DATA_NT_2020.006_1.0_NFCE") : QStringLiteral("DATA_NT_2020.006_1.0");
    // This date is kept per branch and read for the branch of the session, not for codEmpresa_.
    const auto linha2020 = parametros->RetornaParaDivEmp(sessaoAtual::codigoFilial(), chave2020);
    // Must stay after the 2018 notes. With all of them in force "leiauteNFe_v4.00.xsd" is written
    // four times, from "leiauteNFev400", "leiauteNFev400v100", "leiauteNFev400v110" and finally
    // "leiauteNFev4002020006v100", which remains.
    if (emVigor(linha2020->GetCampoDate()))
        grava(QStringLiteral("leiauteNFe_v4.00.xsd"), QStringLiteral("leiauteNFev4002020006v100"));
    for (const QString& a : comSufixo("leiauteEPEC_v1.00 envEPEC_v1.00 retEnvEPEC_v1.00 procEPEC_v1.00 EPEC_v1.00", ".xsd"))
        grava(a);
}

// Updates the NF-e signer and schemas of the branch and marks it as updated. With SomentePendente
// a branch already marked is left alone. The early returns are silent and set no mark, so such a
// branch is tried again at the next pending update.
void TAtualizarNFe::AtualizarXSDNFe(bool SomentePendente)
{
    if (!TemRecursosFiscais())
        return;
    try {
        const auto parametros = TParametrosBO::NovaInstancia(conexao_);
        // A database without the flag column has nowhere to record the update, so nothing is
        // written at all.
        if (!parametros->ParanfeTemColuna(QStringLiteral("ATUALIZOUXSD")))
            return;
        if (SomentePendente && parametros->RetornaAtualizouXSDNFe(codEmpresa_))
            return;
        const auto linha = TParanfeDao(conexao_).Busca(codEmpresa_);
        const QString pasta = linha ? linha->GetDiretorioxsd().trimmed() : QString();
        // The schema folder comes from the branch's parameters and must already exist; unlike the
        // NFS-e folder it is not created here. Without it the signer is not refreshed either.
        if (pasta.isEmpty() || !QDir(pasta).exists())
            return;
        AtualizarAssinador(QStringLiteral("NFe"), QStringLiteral("NFEEXE"),
                           plataforma::pastaPrograma() + QStringLiteral("QVD_Assinatura_NF-e.exe"), true);
        GravarXSDNFe(pasta, false);
        // Marked last: if the signer or any schema fails, the exception skips this line and the
        // branch stays pending.
        parametros->GravaAtualizouXSDNFe(codEmpresa_);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Follows the same steps as AtualizarXSDNFe, but with the NFC-e parameters, their own folder,
// signer and flag, so one document type can be up to date while the other is still pending.
void TAtualizarNFe::AtualizarXSDNFCe(bool SomentePendente)
{
    if (!TemRecursosFiscais())
        return;
    try {
        const auto parametros = TParametrosBO::NovaInstancia(conexao_);
        if (!parametros->ParanfceTemColuna(QStringLiteral("ATUALIZOUXSD")))
            return;
        if (SomentePendente && parametros->RetornaAtualizouXSDNFCe(codEmpresa_))
            return;
        const auto linha = TParanfceDao(conexao_).Busca(codEmpresa_);
        const QString pasta = linha ? linha->GetDiretorioxsd().trimmed() : QString();
        if (pasta.isEmpty() || !QDir(pasta).exists())
            return;
        AtualizarAssinador(QStringLiteral("NFCe"), QStringLiteral("NFCEEXE"),
                           plataforma::pastaPrograma() + QStringLiteral("QVD_Assinatura_NFC-e.exe"), true);
        // The schemas are those of the NF-e; true makes the 2020 note follow the date set for
        // NFC-e.
        GravarXSDNFe(pasta, true);
        parametros->GravaAtualizouXSDNFCe(codEmpresa_);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Writes the CT-e schemas of versions 3.00 and 4.00 into one folder. The version in the file name
// keeps them apart, except for the signature schema, which both share.
void TAtualizarNFe::GravarXSDCTe(const QString& Pasta)
{
    const auto grava = [&](const QString& Arquivo, const QString& Recurso = {}) {
        GravarRecurso(Pasta + QLatin1Char('/') + Arquivo, Recurso.isEmpty() ? recursoDoArquivo(Arquivo) : Recurso,
                      true, QStringLiteral("TEXT"));
    };
    const char* const v300 =
        "consReciCTeTiposBasico consReciCTe consSitCTeTiposBasico consSitCTe consStatServCTe consStatServTiposBasico "
        "cteModalAereo cteModalAquaviario cteModalDutoviario cteModalFerroviario cteModalRodoviarioOS "
        "cteModalRodoviario cteMultiModal cteOS cteTiposBasico cte enviCTe evCancCECTe evCancCTe evCCeCTe evCECTe "
        "eventoCTeTiposBasico eventoCTe evEPECCTe evGTV evPrestDesacordo evRegMultimodal GTVe inutCTeTiposBasico "
        "inutCTe procCTeOS procCTe procEventoCTe procGTVe procInutCTe retConsReciCTe retConsSitCTe "
        "retConsStatServCTe retCTeOS retCTe retEnviCTe retEventoCTe retGTVe retInutCTe tiposGeralCTe";
    for (const QString& a : comSufixo(v300, "_v3.00.xsd"))
        grava(a);
    // The rule would give "xmldsigcoreschemav101", the name the NF-e set uses, so the CT-e variant
    // is named outright.
    grava(QStringLiteral("xmldsig-core-schema_v1.01.xsd"), QStringLiteral("xmldsigcoreschemav1013"));
    // A list of its own, because the versions differ: 4.00 has no enviCTe, consReciCTe or their
    // returns, and adds evCancIECTe, evIECTe and evCancPrestDesacordo.
    const char* const v400 =
        "consSitCTeTiposBasico consSitCTe consStatServCTe consStatServTiposBasico cteModalAereo cteModalAquaviario "
        "cteModalDutoviario cteModalFerroviario cteModalRodoviarioOS cteModalRodoviario cteMultiModal cteOS "
        "cteTiposBasico cte evCancCECTe evCancCTe evCancIECTe evCancPrestDesacordo evCCeCTe evCECTe "
        "eventoCTeTiposBasico eventoCTe evEPECCTe evGTV evIECTe evPrestDesacordo evRegMultimodal GTVe "
        "inutCTeTiposBasico inutCTe procCTeOS procCTe procEventoCTe procGTVe procInutCTe retConsSitCTe "
        "retConsStatServCTe retCTeOS retCTe retEventoCTe retGTVe retInutCTe tiposGeralCTe";
    for (const QString& a : comSufixo(v400, "_v4.00.xsd"))
        grava(a);
    // Writes the same file as after the 3.00 list, so the variant ending in 4 is the one that
    // stays.
    grava(QStringLiteral("xmldsig-core-schema_v1.01.xsd"), QStringLiteral("xmldsigcoreschemav1014"));
}

// Installs the CT-e schemas and points the branch's configuration at them. The configuration is
// written only after every file has been copied, so a failed copy leaves the stored versions and
// schema names as they were.
void TAtualizarNFe::AtualizarXSDCTe()
{
    try {
        // Without this column the database is not ready for the CT-e configuration, and the call
        // ends before any folder is created.
        if (!sondasFiscais::FExisteCampo(conexao_, QStringLiteral("CONFCTEIMPORTACAO"), QStringLiteral("ATUALIZOUXSD")))
            return;
        // Built from the current working directory, not from the program folder that the signers
        // use, so the result depends on how the process was started.
        const QString pasta = QDir::currentPath() + QStringLiteral("/CTe/XSD");
        if (!QDir().mkpath(pasta))
            throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
        GravarXSDCTe(pasta);
        // The branch's configuration only: other branches keep theirs.
        TConfcteimportacaoDao dao(conexao_);
        dao.GravaVersoes(codEmpresa_, pasta, {{1, QStringLiteral("4.00")}, {2, QStringLiteral("3.00")}});
        // The second number of each row refers to the versions stored above, 1 for "4.00" and 2
        // for "3.00"; the third tells the cte schema (1) from the procCTe schema (2). Row 4 is
        // thus procCTe in version 3.00. Both calls have to change together.
        dao.GravaEsquemas({{1, 1, 1, QStringLiteral("cte_v4.00.xsd")}, {2, 1, 2, QStringLiteral("procCTe_v4.00.xsd")},
                           {3, 2, 1, QStringLiteral("cte_v3.00.xsd")}, {4, 2, 2, QStringLiteral("procCTe_v3.00.xsd")}});
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Loads the CEST table from the resource "TABCEST", copied to a temporary CSV in the program
// folder. Codes already stored get the new description, unknown ones are inserted, and stored
// codes missing from the file are left alone.
void TAtualizarNFe::ImportarCEST()
{
    const QString arquivo = plataforma::pastaPrograma() + QStringLiteral("CEST.CSV");
    try {
        // Deletes the CSV on every way out, exceptions included. It is declared before the QFile,
        // so the file is closed by the time it is deleted; Windows would refuse to delete it while
        // open.
        struct TApagaCSV {
            QString arquivo;
            ~TApagaCSV() { QFile::remove(arquivo); }
        } apaga{arquivo};
        GravarRecurso(arquivo, QStringLiteral("TABCEST"), true, QStringLiteral("TEXT"));
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("O Sistema não conseguiu carregar o arquivo (") + arquivo +
                            QStringLiteral(").") + QLatin1Char('\r') + QStringLiteral("Motivo: ") + f.errorString());
        QString texto = plataforma::win1252::decodificar(f.readAll());
        f.close();
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList linhas = texto.split(QLatin1Char('\n'));
        // A line break at the end of the file leaves one empty item after the split, which would
        // otherwise be stored as an empty code.
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        TCodcestDao dao(conexao_);
        // Starts at 1 because the first line is not imported as data.
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QString& linha = linhas.at(i);
            // Only the first ";" separates, so a description may contain more of them:
            // "0100100;Motor; outros" gives the code "0100100" and the description "Motor;
            // outros". A line without ";" is taken whole as the code, with an empty description.
            const qsizetype separador = linha.indexOf(QLatin1Char(';'));
            const QString codigo = separador < 0 ? linha : linha.left(separador);
            const QString descricao = separador < 0 ? QString() : linha.mid(separador + 1);
            if (auto existente = dao.Busca(codigo)) {
                // Only the description is replaced; the other fields go back as they were read.
                existente->SetDescricao(descricao);
                dao.Altera(*existente);
            } else {
                TCodcest novo;
                novo.SetCodigo(codigo);
                novo.SetDescricao(descricao);
                // A new row starts with the zero date and the id 0, as the file supplies only a
                // code and a description.
                novo.SetVersion(datas::dataZero());
                novo.SetIdCESTJava(0);
                dao.Insere(novo);
            }
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao importar dados do CEST.") + MensagemDe(e) +
                        QStringLiteral(" Contate o Suporte Técnico da QVD"));
    }
}

void registrarSuporteNFSe()
{
    // Static because the registry is given only the address; one object can serve every login, as
    // it keeps nothing between calls.
    static TAtualizacaoLogin login;
    Registro<IAtualizacaoArquivosFiscais>::registrar(&login);
}
