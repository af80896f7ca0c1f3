/*
 * Turns a database failure into advice for the user by walking a table of known situations. The
 * message is compared in upper case and, when the exception is an EDatabaseError, its status codes
 * are compared too; the first row that matches gives the text. Row 1 is an empty place in the
 * table where the loop handles null values in a column, because that advice has to name the
 * column. A failure that matches nothing keeps its own message.
 */
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>

namespace {

const QString kEstruturaIncorreta = QStringLiteral(
    "O Banco de Dados está com a estrutura incorreta, não sendo possível gravar a informação. Acione o suporte para "
    "validar a causa e realizar a possível correção");

// One mark or one code is enough for a match. An empty list simply matches nothing, so a row may
// rely on wording alone, as the time-out row does. Marks must be written in upper case, since they
// are looked for in the upper-cased message.
struct Conselho {
    QStringList marcas;          // any of them in the upper-cased message
    QList<qint64> codigos;       // or any of these codes of a database error
    QString texto;
};

// The advice in the order it is looked for: the first row that matches wins.
// Rows match the server's wording as the original did and, for database
// errors, the status codes that stand for the same situation, so a wording
// that changed between server versions still finds its advice.
const std::vector<Conselho>& conselhos()
{
    using namespace db::gds;
    // Built once, on the first call. Order matters: a message with both "I/O error for file " and
    // "Error while trying to open file" gets the advice of the first, which stands higher. A row
    // inserted above the empty one would move it from index 1, which TraduzirMensagemErroBanco
    // tests by number.
    static const std::vector<Conselho> tabela = {
        {{QStringLiteral("VIOLATION OF PRIMARY OR UNIQUE KEY")}, {unique_key_violation, no_dup},
         QStringLiteral("O registro não pode ser gravado, os dados informados estão duplicados.\rFavor acionar o "
                        "suporte técnico.")},
        {},  // validation error with the null marker: handled apart
        {{QStringLiteral("INTERNAL GDS SOFTWARE CONSISTENCY CHECK"), QStringLiteral("DATABASE FILE APPEARS CORRUPT")},
         {bug_check, db_corrupt},
         QStringLiteral("O arquivo Banco de Dados está inacessível no momento.\rAcione o suporte para validar a causa e "
                        "realizar a possível correção.")},
        {{QStringLiteral("I/O ERROR FOR FILE ")}, {},
         QStringLiteral("O arquivo Banco de Dados está inacessível no momento.\rCertifique-se de que o seu servidor "
                        "esteja ligado, caso persista acione o suporte para validar a causa e realizar a correção")},
        {{QStringLiteral("TABLE UNKNOWN")}, {dsql_relation_err}, kEstruturaIncorreta},
        {{QStringLiteral("COLUMN UNKNOWN")}, {dsql_field_err},
         QStringLiteral("Campo não existe. Verificar integridade dos metadados no painel cliente.")},
        {{QStringLiteral("VIOLATION OF FOREIGN KEY CONSTRAINT")}, {foreign_key}, kEstruturaIncorreta},
        {{QStringLiteral("ARITHMETIC EXCEPTION, NUMERIC OVERFLOW, OR STRING TRUNCATION")}, {arith_except, string_truncation},
         QStringLiteral("A informação preenchida está ultrapassando o tamanho suportado pelo campo.\rFaça uma vistoria "
                        "dos campos que está preenchendo e certifique-se de que a quantidade de caracteres informados em "
                        "cada campo não está ultrapassando, como por exemplo um numero a mais ou um nome grande. Caso "
                        "não identifique, acione o suporte para validar a causa e realizar a possível correção")},
        {{QStringLiteral("LOCK CONFLICT ON NO WAIT TRANSACTION")}, {lock_conflict, lock_timeout, deadlock, update_conflict},
         QStringLiteral("Interrompa o processo que está executando, está sendo executada uma ação no mesmo registro e "
                        "isto está causando impacto para gravar os dados. Certifique-se de que não há outro usuário "
                        "realizando o mesmo processo antes de efetuar uma nova tentativa.")},
        {{QStringLiteral("CONVERSION ERROR FROM STRING")}, {convert_error},
         QStringLiteral("Possivelmente existe uma divergência na estrutura dos bancos de dados. No servidor da filial, "
                        "acesse o Painel Cliente e clique no botão 'Verificar Integridade', provavelmente vai "
                        "apresentar alguns dados e assim deverá acionar o suporte e passar essa informação.")},
        {{QStringLiteral("THE OPERATION TIMED OUT")}, {},
         QStringLiteral("Durante a integração dos dados, foi excedido o tempo limite suportado para sincronizar a "
                        "quantidade de registros definido no pacote.\rIsso pode ocorrer por uma possível instabilidade "
                        "da sua conexão de internet em enviar o pacote de dados. Recomendamos inicialmente certificar se "
                        "a internet está estável, caso sim, acione nossa equipe de suporte.")},
        {{QStringLiteral("UNAVAILABLE DATABASE")}, {unavailable},
         QStringLiteral("Banco de Dados inacessível.\rCaso este alerta esteja ocorrendo apenas neste computador, "
                        "recomendo reinicia-lo. Se está ocorrendo em todos os computadores da empresa, a orientação é "
                        "reiniciar o servidor. \rFeito os procedimentos recomendados e a situação persiste, acione o "
                        "suporte para validar a causa e realizar a possível correção.")},
        {{QStringLiteral("ERROR WHILE TRYING TO OPEN FILE")}, {io_open_err},
         QStringLiteral("Banco de dados inacessível. \rA situação pode ocorrer por alguma mudança no endereço do seu "
                        "banco de dados, sendo assim será necessário efetuar a correção. Acione o suporte para validar a "
                        "causa e realizar a possível correção.")},
        {{QStringLiteral("UNABLE TO COMPLETE NETWORK REQUEST TO HOST")}, {network_error},
         QStringLiteral("Banco de dados inacessível.\rCaso este alerta esteja ocorrendo apenas neste computador, "
                        "recomendo verificar a sua conexão e\\ou cabo de rede. Se está ocorrendo em todos os "
                        "computadores da empresa, a orientação é verificar a conexão de rede interna da sua empresa, se "
                        "necessário acione o técnico responsável pela sua Infra-estrutura.")},
    };
    return tabela;
}

// The column of a validation error: the text from its 29th character up to
// the first comma. Newer servers name it as "TABLE"."COLUMN"; the advice
// names the column alone.
QString colunaDaValidacao(const QString& mensagem)
{
    // "validation error for column" has 27 characters, and the space after it makes 28, so the
    // name starts at index 28.
    QString nome = mensagem.mid(28);
    const qsizetype virgula = nome.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        nome = nome.left(virgula);
    if (nome.contains(QLatin1Char('"'))) {
        // Takes what follows the last quote-and-dot pair: from "CLIENTE"."NOME" in quotes the pair
        // is at index 8, the text from index 10 is "NOME", and removing the quotes leaves NOME. A
        // quoted name without a table has no such pair and just loses its quotes.
        const qsizetype ponto = nome.lastIndexOf(QStringLiteral("\"."));
        if (ponto >= 0)
            nome = nome.mid(ponto + 2);
        nome.remove(QLatin1Char('"'));
    }
    return nome.trimmed();
}

}  // namespace

void TraduzirMensagemErroBanco(const std::exception& E, QString& Texto)
{
    // The original text is kept beside the upper-cased copy: the copy serves the comparisons,
    // while the column name and the fallback text keep their own case.
    const QString mensagem = MensagemDe(E);
    const QString maiusculas = mensagem.toUpper();
    // Null for other kinds of exception, which are then matched by wording alone.
    const auto* erroBanco = dynamic_cast<const db::EDatabaseError*>(&E);

    const auto& tabela = conselhos();
    for (size_t i = 0; i < tabela.size(); ++i) {
        if (i == 1) {
            const bool validacao = maiusculas.contains(QStringLiteral("VALIDATION ERROR FOR COLUMN"))
                                || (erroBanco && erroBanco->TemGds(db::gds::not_valid));
            // The null marker must be in the text even when the status code already says it is a
            // validation error, because this advice is about a missing value.
            if (validacao && maiusculas.contains(QStringLiteral("*** NULL ***"))) {
                // The message names the column from where the marker ends.
                const qsizetype inicio = maiusculas.indexOf(QStringLiteral("VALIDATION ERROR FOR COLUMN"));
                // When only the status code matched, the wording is absent and inicio is -1; the
                // maximum turns that into 0, so the cut starts from the beginning of the message.
                Texto = QStringLiteral("O registro não pode ser gravado, o campo '%1' possui um valor inválido. Localize "
                                       "o campo e destaque um valor correto. ")
                            .arg(colunaDaValidacao(mensagem.mid(std::max<qsizetype>(inicio, 0))));
                return;
            }
            // A validation error without the null marker is not finished here: the later rows are
            // still tried, and failing those its own message is shown.
            continue;
        }
        const Conselho& c = tabela[i];
        bool casa = false;
        // Substring search, so a mark is found anywhere in the message, including after other
        // lines the server puts before it.
        for (const QString& marca : c.marcas)
            casa = casa || maiusculas.contains(marca);
        for (qint64 codigo : c.codigos)
            casa = casa || (erroBanco && erroBanco->TemGds(codigo));
        if (casa) {
            Texto = c.texto;
            return;
        }
    }
    // Texto is set on each way out, so whatever the caller had in it is replaced.
    Texto = mensagem;
}

// Same translation returned by value, for use inside an expression, as TConexao::abrir does.
QString TraduzirMensagemErroBanco(const std::exception& E)
{
    QString texto;
    TraduzirMensagemErroBanco(E, texto);
    return texto;
}
