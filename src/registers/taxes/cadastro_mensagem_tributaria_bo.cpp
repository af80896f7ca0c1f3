/*
 * Holds the rules for the codes of tax messages and for the two dates of a period. Codes are
 * completed to three digits, checked for form and then against the table, and each write shares
 * one transaction with its integration row. The date checks work on masked text: they complete a
 * date in place, compare the pair through TDateUtil::ValidarPeriodo, and answer with a message,
 * empty when the pair is accepted, and a flag that is true when the end date is at fault.
 */
#include "registers/taxes/cadastro_mensagem_tributaria_bo.h"

#include "core/datas/date_util.h"
#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "registers/taxes/consultas_mensagem_tributaria.h"

namespace {

constexpr int kDigitosMensagem = 3;
const QString kRotuloInicialMensagem = QStringLiteral("Data inicial");
const QString kRotuloFinalMensagem = QStringLiteral("Data final");
// The text the date checks take for an empty masked date.
const QString kDataVaziaMensagem = QStringLiteral("  /  /    ");

// Turns every form of blank, such as "" or "__/__/____", into the one form handed to
// ValidarPeriodo.
QString textoDaDataMensagem(const QString& Texto)
{
    return TCadastroMensagemTributariaBO::DataEmBranco(Texto) ? kDataVaziaMensagem : Texto;
}

// Completes a filled date in place; false when it is no date.
bool completaDataMensagem(QString& Texto)
{
    // Blank is no error here; the callers decide whether a missing date is allowed.
    if (TCadastroMensagemTributariaBO::DataEmBranco(Texto))
        return true;
    const QString completa = TDateUtil::CompletarDataHoje(Texto);
    if (completa.isEmpty())
        return false;
    // Overwritten only on success, so a wrong date stays as typed.
    Texto = completa;
    return true;
}

}  // namespace

QStringList TCadastroMensagemTributariaBO::Codigos()
{
    return TTabmensDao(conexao_).Codigos();
}

QList<TMensagemTributaria> TCadastroMensagemTributariaBO::Lista()
{
    return TTabmensDao(conexao_).Lista();
}

std::optional<TMensagemTributaria> TCadastroMensagemTributariaBO::Retorna(const QString& Codigo)
{
    return TTabmensDao(conexao_).Retorna(Codigo);
}

TProximoCodigo TCadastroMensagemTributariaBO::ProximoCod()
{
    const QStringList codigos = Codigos();
    // Takes the last code as the greatest, which holds only while the DAO lists them in ascending
    // order. With no codes, an empty text is passed instead.
    return TProximoCodigo::DoMaior(codigos.isEmpty() ? QString() : codigos.last(), kDigitosMensagem);
}

QString TCadastroMensagemTributariaBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, kDigitosMensagem);
}

TCodigoCadastro TCadastroMensagemTributariaBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma = TCodigoCadastro::ConfereNumero(
        Digitado, codigo, QStringLiteral("O campo do Código não pode ficar em branco."), QStringLiteral("Código inválido!"));
    // A badly formed code is refused before the lookup, which uses the completed code: "007" for a
    // typed "7".
    if (!forma.Aceito())
        return forma;
    return TCodigoCadastro::Confere(Inclusao, Retorna(codigo).has_value(), QStringLiteral("Código já cadastrado."),
                                    QStringLiteral("Código não cadastrado!"));
}

bool TCadastroMensagemTributariaBO::EmUso(const QString& Codigo)
{
    return TConsultasMensagemTributaria(conexao_).MensagemEmUso(Codigo);
}

// Called inside each write's transaction, so an error raised here undoes the write as well.
void TCadastroMensagemTributariaBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("TABMENS"),
        TCondicaoSQL(QStringLiteral("CODMENSAGEM = :CODMENSAGEM"), {{QStringLiteral("CODMENSAGEM"), Codigo}}),
        QStringLiteral("TabMens"), Codigo, Acao);
}

void TCadastroMensagemTributariaBO::Inclui(const TMensagemTributaria& Mensagem)
{
    conexao_->ExecutarEmTransacao([&] {
        TTabmensDao(conexao_).Inserir(Mensagem);
        integra(Mensagem.Codigo, QStringLiteral("I"));
    });
}

void TCadastroMensagemTributariaBO::Altera(const TMensagemTributaria& Mensagem)
{
    conexao_->ExecutarEmTransacao([&] {
        TTabmensDao(conexao_).Alterar(Mensagem);
        integra(Mensagem.Codigo, QStringLiteral("A"));
    });
}

void TCadastroMensagemTributariaBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Must come before the delete: the condition selects the message's row by its code, and
        // afterwards it would match nothing.
        integra(Codigo, QStringLiteral("E"));
        TTabmensDao(conexao_).Excluir(Codigo);
    });
}

bool TCadastroMensagemTributariaBO::DataEmBranco(const QString& Texto)
{
    // Space, slash and underscore are what an unfilled mask holds; a single digit makes the text
    // filled, so "1_/__/____" is not blank.
    for (const QChar c : Texto)
        if (c != u' ' && c != u'/' && c != u'_')
            return false;
    return true;
}

// A blank text and an unreadable one both give an invalid QDate; DataEmBranco tells them apart.
QDate TCadastroMensagemTributariaBO::LeData(const QString& Texto)
{
    if (DataEmBranco(Texto))
        return {};
    const auto data = conversaoTexto::lerData(Texto);
    return data ? *data : QDate();
}

TCadastroMensagemTributariaBO::TPeriodoConferido TCadastroMensagemTributariaBO::ConfereDataInicial(QString& Inicial,
                                                                                                  QString& Final)
{
    // The start is completed before the pair is compared, so the caller's text may change even
    // when a warning comes back.
    if (!completaDataMensagem(Inicial))
        return {QStringLiteral("Data inicial inválida."), false};
    // A start without an end is left to the end's check.
    if (DataEmBranco(Inicial) && DataEmBranco(Final))
        return {};
    if (!DataEmBranco(Inicial) && DataEmBranco(Final))
        return {};
    // Two cases get here: both dates filled, or an end without a start.
    try {
        TDateUtil::ValidarPeriodo(textoDaDataMensagem(Inicial), textoDaDataMensagem(Final), kRotuloInicialMensagem, kRotuloFinalMensagem,
                                  QStringLiteral("Ini"), true);
    } catch (const std::exception& e) {
        const QString aviso = MensagemDe(e);
        // The flag is read from the warning's wording, so it depends on ValidarPeriodo putting
        // "final inválida" in its message.
        return {aviso, aviso.contains(QStringLiteral("final inválida"))};
    }
    return {};
}

TCadastroMensagemTributariaBO::TPeriodoConferido TCadastroMensagemTributariaBO::ConfereDataFinal(QString& Inicial,
                                                                                                QString& Final)
{
    if (!completaDataMensagem(Final))
        return {QStringLiteral("Data final inválida."), true};
    // Only a wholly blank period is passed over; a start without an end, which ConfereDataInicial
    // accepts, goes on to ValidarPeriodo here.
    if (DataEmBranco(Inicial) && DataEmBranco(Final))
        return {};
    try {
        TDateUtil::ValidarPeriodo(textoDaDataMensagem(Inicial), textoDaDataMensagem(Final), kRotuloInicialMensagem, kRotuloFinalMensagem,
                                  QStringLiteral("Fim"), true);
    } catch (const std::exception& e) {
        // The flag is false only for an end without a start, which points to the missing start;
        // with both filled, or the end missing, it points to the end.
        return {MensagemDe(e), !(DataEmBranco(Inicial) && !DataEmBranco(Final))};
    }
    return {};
}
