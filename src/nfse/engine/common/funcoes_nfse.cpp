/*
 * Gives the NFS-e engine its common helpers: text files, text searches, XML validation, the
 * external signer, progress display and the e-mail body. A signing run starts with
 * FComandoAssinadorNFSe, which builds the command line, and goes on to FExecutaAssinadorNFSe,
 * which runs it, stores the signer's settings through PGravaCertificadoIni and returns the console
 * output. PVerificaErroSimplificado turns a marked error in such text into an exception, and
 * FErroFatal looks for one in a result file. Failures to open a file, validate or run the signer
 * are thrown as Exception, with a message meant for the user.
 */
#include "nfse/engine/common/funcoes_nfse.h"

#include "model/fiscal/certificado/nfecert_dao.h"
#include "nfse/engine/common/consultas_nfse.h"
#include "refdata/filiais/filiais_dao.h"

#include "nfe/generator/esquema_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/processos/executa_processo.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "access/sessao/sessao.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>

namespace {

// Replaces the whole file and adds one CRLF to whatever it is given. The file is closed when the
// object goes out of scope.
void gravaTextoNFSe(const QString& Arquivo, const QString& Texto)
{
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, arquivo.errorString()));
    arquivo.write((Texto + QStringLiteral("\r\n")).toUtf8());
}

}  // namespace

QString FRetornaCampoTabela(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo,
                            const QString& CampoChave, const QString& ValorChave)
{
    return TConsultasNFSe::CampoTabela(Conexao, Tabela, Campo, CampoChave, ValorChave);
}

qint64 FValorGenerator(TSQLConnection* Conexao, const QString& Generator, int Incremento)
{
    return TConsultasNFSe::ValorGerador(Conexao, Generator, Incremento);
}

// The file is opened without text mode, so CRLF line ends arrive with their carriage return. Code
// that splits the result on the line feed has to remove it, as FErroFatal and PValidaXMLNFSe do.
QString FLeArquivoTexto(const QString& Arquivo)
{
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Arquivo, arquivo.errorString()));
    return QString::fromUtf8(arquivo.readAll());
}

// Trimming first leaves exactly one line end: "  abc" followed by two blank lines is saved as
// "abc" and a CRLF. PGravaRetornoTexto keeps the text as it comes.
void PGravaArquivoTexto(const QString& Arquivo, const QString& Texto) { gravaTextoNFSe(Arquivo, Texto.trimmed()); }

void PApagaArquivo(const QString& Arquivo)
{
    if (QFile::exists(Arquivo))
        QFile::remove(Arquivo);
}

// Inserts before the first occurrence only: "x" before "</a>" in "<a></a>" gives "<a>x</a>".
// Without the marker the text returns unchanged, so a caller that needs the insertion must check
// for it.
QString FInsereAntes(const QString& Texto, const QString& Insercao, const QString& Marcador)
{
    const qsizetype posicao = Texto.indexOf(Marcador);
    // The empty marker needs its own test because indexOf finds an empty text at position 0, which
    // would put the insertion at the very start.
    if (Marcador.isEmpty() || posicao < 0)
        return Texto;
    return Texto.left(posicao) + Insercao + Texto.mid(posicao);
}

QString FTextoEntre(const QString& Inicio, const QString& Fim, const QString& Texto)
{
    const qsizetype ini = Texto.indexOf(Inicio);
    // Both markers are searched from the beginning of the text, so an end marker that also occurs
    // before the start marker gives an empty result. For "a[ b ]c" with "[" and "]", the content
    // starts at 2 and ends at 5, and " b " is trimmed to "b".
    const qsizetype fim = Texto.indexOf(Fim);
    if (ini < 0 || fim < 0)
        return QString();
    const qsizetype comeco = ini + Inicio.size();
    if (fim < comeco)
        return QString();
    return Texto.mid(comeco, fim - comeco).trimmed();
}

void PVerificaErroSimplificado(const QString& Console)
{
    const QString marcador = QString::fromUtf8(kErroSimplificadoNFSe);
    const qsizetype posicao = Console.indexOf(marcador);
    // Everything after the marker becomes the message, up to the end of the console text. Without
    // the marker the function simply returns.
    if (posicao >= 0)
        throw Exception(Console.mid(posicao + marcador.size()));
}

// The reason is taken from the line after the first one that contains "Erro Fatal". The lines
// "Erro Fatal" and "X" give "-X"; a file without the marker gives an empty text, which is how
// callers know there was no such error.
QString FErroFatal(const QString& ArquivoBase)
{
    const QStringList linhas = FLeArquivoTexto(ArquivoBase + QStringLiteral(".txt")).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].contains(QStringLiteral("Erro Fatal")))
            continue;
        // A file whose marker line is its last has no reason to give.
        if (i + 1 >= linhas.size() || (i + 2 == linhas.size() && linhas[i + 1].isEmpty()))
            ErroIndiceLista(int(i + 1));
        QString proxima = linhas[i + 1];
        if (proxima.endsWith(QLatin1Char('\r')))
            proxima.chop(1);
        return QLatin1Char('-') + proxima;
    }
    return QString();
}

void PGravaRetornoTexto(const QString& ArquivoBase, const QString& Texto)
{
    gravaTextoNFSe(ArquivoBase + QStringLiteral(".txt"), Texto);
}

// Missing parameters raise a conversion error, whereas a code outside the list merely gives an
// empty name.
QString FRetornaPrefeitura(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    if (!parametros)
        throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    // The stored code is the index, so 0 is "BH" and 5 is "NL". Inserting or reordering names
    // would change the meaning of codes already saved; new ones go at the end.
    static const char* const kPrefeituras[] = {"BH", "SP", "RJ", "Campinas", "MOC", "NL"};
    const int codigo = parametros->GetPrefeitura();
    if (codigo < 0 || codigo >= int(std::size(kPrefeituras)))
        return QString();
    return QString::fromLatin1(kPrefeituras[codigo]);
}

QString FRetornaLogParaNFe(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    return TParanfeDao(Conexao).Busca(CodEmpresa)->GetLog();
}

// File names are appended straight to this result, so it has to end with a separator.
QString FDiretorioExecutavel()
{
    return QDir::toNativeSeparators(plataforma::pastaPrograma());
}

QString FArquivoIniNFSe() { return FDiretorioExecutavel() + QStringLiteral("QVD_NFSe.ini"); }

void PValidaXMLNFSe(const QString& Arquivo, const QString& Pasta, const QStringList& Esquemas,
                    const QString& Namespace)
{
    TPosicaoErroXML posicao;
    const QString erro = TEsquemaNFe::ValidarArquivo(Arquivo, Pasta, Esquemas, Namespace, &posicao);
    if (erro.isEmpty())
        return;
    // The file is read again only to quote the faulty line. The existence test keeps
    // FLeArquivoTexto from throwing its own error for a missing file and hiding the validation
    // message.
    const QStringList linhas = QFile::exists(Arquivo) ? FLeArquivoTexto(Arquivo).split(QLatin1Char('\n')) : QStringList();
    const QString fonte = posicao.Linha >= 1 && posicao.Linha <= linhas.size()
                              ? QString(linhas.at(posicao.Linha - 1)).remove(QLatin1Char('\r'))
                              : QString();
    // Only the first line of the validator's message is shown, followed by the quoted source on a
    // line of its own.
    throw Exception(QStringLiteral("Ao validar o XML, foi encontrado o erro na linha %1, coluna %2: %3\r\n%4")
                        .arg(posicao.Linha)
                        .arg(posicao.Coluna)
                        .arg(erro.section(QStringLiteral("\r\n"), 0, 0), fonte));
}

// An internal installation keeps one schema folder per branch: branch "02" uses nfse_xsd02, while
// "00" and other installations use plain nfse_xsd.
QString FDiretorioXSDNFSe()
{
    QString pasta = FDiretorioExecutavel() + QStringLiteral("nfse_xsd");
    const QString filial = sessaoAtual::codigoFilial();
    if (instalacao::InstalacaoInterna() && filial != QLatin1String("00"))
        pasta += filial;
    return pasta;
}

QString FAssinadorNFSe() { return FDiretorioExecutavel() + QStringLiteral("QVD_Assinatura_NFS-e.exe"); }

QString FAssinadorNFe() { return FDiretorioExecutavel() + QStringLiteral("QVD_Assinatura_NF-e.exe"); }

// This and the three functions after it do nothing when no progress display is registered, so the
// engine can call them in runs without a screen.
void PMostraProgressoNFSE()
{
    if (IProgressoNFSE* progresso = Registro<IProgressoNFSE>::atual())
        progresso->Mostra();
}

void PFechaProgressoNFSE()
{
    if (IProgressoNFSE* progresso = Registro<IProgressoNFSE>::atual())
        progresso->Fecha();
}

void PMensagemProgressoNFSE(const QString& Mensagem)
{
    if (IProgressoNFSE* progresso = Registro<IProgressoNFSE>::atual())
        progresso->Mensagem(Mensagem);
}

void PAtualizaProgressoNFSE()
{
    if (IProgressoNFSE* progresso = Registro<IProgressoNFSE>::atual())
        progresso->Atualiza();
}

// The program and each argument are quoted so that paths with spaces stay whole; the verb is not.
// Verb V with argument "a b.xml" gives the quoted program, then V, then "a b.xml" in quotes.
QString FComandoAssinadorNFSe(const QString& Verbo, const QStringList& Argumentos)
{
    QString comando = QLatin1Char('"') + FAssinadorNFSe() + QStringLiteral("\" ") + Verbo;
    for (const QString& argumento : Argumentos)
        comando += QStringLiteral(" \"") + argumento + QLatin1Char('"');
    return comando;
}

QString FExecutaAssinadorNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Comando, bool A3)
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    // Only "N" is passed on as it is. Any other value, including absent parameters, becomes "S" in
    // the call below.
    const QString exibir = parametros ? parametros->GetExibirjanelacertificado() : QString();
    QString saida;
    QString erro;
    // A signer that cannot be started, or that never ends, has neither signed
    // nor sent anything: the caller must not go on as if it had.
    if (!FExecutaProcesso(Comando, saida, erro, 3600000, A3,
                          exibir == QLatin1String("N") ? exibir : QStringLiteral("S"), QString()))
        throw Exception(QStringLiteral("Não foi possível executar o assinador da NFS-e: ")
                        + QProcess::splitCommand(Comando).value(0));
    // Reached only after the signer has run. An error while saving the settings is thrown from
    // here, and the caller then does not receive the console output.
    PGravaCertificadoIni(Conexao, CodEmpresa);
    return saida;
}

bool FCertificadoA3NFSe(const QString& CodEmpresa)
{
    return TCertificadoDigitalBO::get()->VerificaCertificadoA3(CodEmpresa, TSessao::get()->RetornaSerialHD());
}

void PGravaCertificadoIni(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    try {
        // Two spellings are offered because they differ only in letter case, which matters on file
        // systems that distinguish it.
        const QString arquivo = plataforma::arquivoNaPasta({QStringLiteral("QVD_NFse.ini"), QStringLiteral("QVD_NFSe.ini")});
        if (!QFile::exists(arquivo))
            return;
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        // The file is decoded as Windows-1252, since reading it as UTF-8 would damage accented
        // characters. Splitting and joining on the line feed alone leaves any carriage returns in
        // place, so the remaining lines keep their original endings.
        QStringList linhas = plataforma::win1252::decodificar(f.readAll()).split(QStringLiteral("\n"));
        // The passwords (the certificate's and the proxy's) stay on the
        // workstation.
        linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                    [](const QString& l) {
                                        // Leading spaces and letter case are ignored, so an
                                        // indented or differently capitalised key is dropped too.
                                        // The test is on the prefix, so a longer key starting with
                                        // either name also stays out.
                                        const QString t = l.trimmed();
                                        return t.startsWith(QStringLiteral("senhaCertificado"), Qt::CaseInsensitive)
                                               || t.startsWith(QStringLiteral("proxySenha"), Qt::CaseInsensitive);
                                    }),
                     linhas.end());
        const QString texto = linhas.join(QStringLiteral("\n"));
        // With nothing left to keep, the text already stored for this company and serial is not
        // overwritten by a blank one.
        if (texto.trimmed().isEmpty())
            return;
        const QString serial = TSessao::get()->RetornaSerialHD();
        TNfecertDao dao(Conexao);
        // The optional separates no stored row from a stored empty text. That answer goes on to
        // the saving call as existe.
        const std::optional<QString> atual = dao.TextoCertificadoNFSe(CodEmpresa, serial);
        const bool existe = atual.has_value();
        const bool igual = existe && *atual == texto;
        // The same text again changes nothing: no write, no commit, which a
        // batch would otherwise pay once per signed RPS.
        if (igual)
            return;
        dao.GravaTextoCertificadoNFSe(CodEmpresa, serial, texto, existe);
    } catch (const std::exception& e) {
        // Errors from the file, the session or the database steps above come out under this one
        // prefix, with the original message after it.
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo .ini\r") + MensagemDe(e));
    }
}

QString FTextoEmailNotas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Periodo)
{
    QString cgc;
    QString nome;
    TFiliaisDao(Conexao).CnpjRazaoSocial(CodEmpresa, cgc, nome);
    cgc = cgc.trimmed();
    // Up to 11 characters are laid out as a CPF, longer ones as a CNPJ: "12345678901" becomes
    // 123.456.789-01 and "12345678000199" becomes 12.345.678/0001-99. The trim above matters
    // because padding spaces would count towards the length and pick the wrong layout.
    const QString documento =
        cgc.size() < 12 ? cgc.mid(0, 3) + QLatin1Char('.') + cgc.mid(3, 3) + QLatin1Char('.') + cgc.mid(6, 3)
                              + QLatin1Char('-') + cgc.mid(9, 2)
                        : cgc.mid(0, 2) + QLatin1Char('.') + cgc.mid(2, 3) + QLatin1Char('.') + cgc.mid(5, 3)
                              + QLatin1Char('/') + cgc.mid(8, 4) + QLatin1Char('-') + cgc.mid(12, 2);
    const QString branco = QStringLiteral(" ");
    // Each list entry is one line of the message, and the blank lines hold a single space. The
    // company name appears in the sentence and again as the signature.
    return QStringList({QStringLiteral("Sr(a),"), branco, branco,
                        QStringLiteral("Segue anexo as notas fiscais eletrônicas emitidas pela empresa ") + nome
                            + QStringLiteral(", CNPJ ") + documento + QStringLiteral(", no período de ") + Periodo
                            + QLatin1Char('.'),
                        branco, QStringLiteral("Obrigado pela preferência."), branco,
                        QStringLiteral("Observação: Conforme a quantidade de notas fiscais emitidas no período, "
                                       "poderá receber um ou mais e-mails."),
                        branco, branco, QStringLiteral("Atenciosamente,"), branco, nome})
        .join(QStringLiteral("\r\n"));
}
