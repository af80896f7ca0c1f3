#pragma once

// The free routines every part of the NFS-e engine shares: a single-value
// lookup, the engine's files and folders, small text-file routines, the scan
// of the signer's console output, generator values and the branch's city
// hall. Only the file routines touch the disk; none keeps state.

#include <QString>
#include <QStringList>

class TSQLConnection;

// The marker the signer writes before a short error on its console.
inline constexpr const char* kErroSimplificadoNFSe = "Erro Simplificado:";
// What a send tells when the city never answered, after its last attempt.
inline constexpr const char* kSemComunicacaoNFSe =
    "Não houve comunicação com a prefeitura.\rPossibilidades de correção, avaliar:\r1. Se a internet está "
    "desbloqueada e o link da prefeitura em funcionamento;\r2. Se houve alteração do nome do login ou senha para "
    "acesso da internet, em caso positivo, associar o certificado digital informando novo nome do login ou senha.";
// The signer's answer when the user cancelled the smart card's PIN prompt.
inline constexpr const char* kCanceladaUsuarioNFSe = "A operação foi cancelada pelo usuário.";

// The field of the first row of the table (of the row whose key field holds
// the value, when a key field is given); empty when there is no row. Table
// and field names must be plain identifiers (our constants); the value is
// bound.
QString FRetornaCampoTabela(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo,
                            const QString& CampoChave, const QString& ValorChave);
// The generator's value after adding the increment.
qint64 FValorGenerator(TSQLConnection* Conexao, const QString& Generator, int Incremento);

QString FLeArquivoTexto(const QString& Arquivo);
// Validates a request file against the schema list (folder, files, target
// namespace); the first error raised as "Ao validar o XML, foi encontrado o
// erro na linha L, coluna C: " with the reason, a line break and the text
// of that line of the file.
void PValidaXMLNFSe(const QString& Arquivo, const QString& Pasta, const QStringList& Esquemas,
                    const QString& Namespace);
// Replaces the file with the trimmed text and a line break.
void PGravaArquivoTexto(const QString& Arquivo, const QString& Texto);
void PApagaArquivo(const QString& Arquivo);
// The text with the insertion just before the first marker; unchanged when
// the marker does not occur.
QString FInsereAntes(const QString& Texto, const QString& Insercao, const QString& Marcador);
// The trimmed text between the first start and the first end marker; empty
// when either is missing or the end comes first.
QString FTextoEntre(const QString& Inicio, const QString& Fim, const QString& Texto);

// Raises Exception with the rest of the text after the signer's error
// marker, when the text holds it.
void PVerificaErroSimplificado(const QString& Console);
// "-" and the line after the first line of <base>.txt that holds "Erro
// Fatal"; empty when none holds it.
QString FErroFatal(const QString& ArquivoBase);
// Replaces <base>.txt with the text and a line break.
void PGravaRetornoTexto(const QString& ArquivoBase, const QString& Texto);

// The city hall of the branch: 0 "BH", 1 "SP", 2 "RJ", 3 "Campinas",
// 4 "MOC", 5 "NL"; any other code empty. A branch without settings fails
// with EConvertError.
QString FRetornaPrefeitura(TSQLConnection* Conexao, const QString& CodEmpresa);
// PARANFE.LOG of the branch ("S" switches the fiscal web-service logs on).
QString FRetornaLogParaNFe(TSQLConnection* Conexao, const QString& CodEmpresa);

// The program's folder (see plataforma::pastaPrograma), with its trailing
// separator.
QString FDiretorioExecutavel();
QString FArquivoIniNFSe();
// The work folder of the engine beside the program: "nfse_xsd", followed by
// the logged branch's code in a per-branch installation (InstalacaoInterna)
// outside branch "00".
QString FDiretorioXSDNFSe();
QString FAssinadorNFSe();
QString FAssinadorNFe();

// The signer's command line: its path in double quotes, a blank, the verb,
// then each argument in double quotes after one blank.
QString FComandoAssinadorNFSe(const QString& Verbo, const QStringList& Argumentos);
// Runs the signer (time limit 3,600,000 ms; off-screen for an A3
// certificate, hidden when the branch's EXIBIRJANELACERTIFICADO is "N"; no
// input), keeps its settings file in NFECERT and answers its console
// output. The run's own result is not used.
QString FExecutaAssinadorNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Comando, bool A3);
// Whether the branch signs with an A3 certificate on this workstation.
bool FCertificadoA3NFSe(const QString& CodEmpresa);

// Keeps the certificate settings chosen in the signer program: the text of
// its settings file goes to the branch's NFECERT row of this workstation
// (inserted when missing), in the caller's transaction, without the
// certificate's password. Nothing happens without the file or with an empty
// one, nor when the row holds that text already. Failures: "Não foi possível abrir o arquivo .ini" and the reason.
void PGravaCertificadoIni(TSQLConnection* Conexao, const QString& CodEmpresa);

// The one progress display of the long NFS-e operations, registered by the
// screens at start-up; without one the operations run without it.
class IProgressoNFSE {
public:
    virtual ~IProgressoNFSE() = default;
    // Creates the display when there is none, and shows it.
    virtual void Mostra() = 0;
    // Closes and frees the display, when there is one.
    virtual void Fecha() = 0;
    // The message of the display, when there is one.
    virtual void Mensagem(const QString& Texto) = 0;
    // Lets the display repaint.
    virtual void Atualiza() = 0;
};
void PMostraProgressoNFSE();
void PFechaProgressoNFSE();
void PMensagemProgressoNFSE(const QString& Mensagem);
void PAtualizaProgressoNFSE();

// The body of the e-mail that sends a period's invoices of the branch.
QString FTextoEmailNotas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Periodo);
