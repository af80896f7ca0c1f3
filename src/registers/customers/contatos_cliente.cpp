/*
 * Holds the customer's contacts grid in memory: titles, rows of text cells, a cursor, and flag
 * columns marked with an asterisk. PMostraDadosContatos fills it from the DAO, the key and click
 * handlers edit it at the cursor, and PGravaContatos replaces the stored contacts with its rows.
 * The handlers return whether, or how, the screen should react. Whether the NFe column exists
 * shifts the other flag columns, so they are reached through ColunaDaFlag.
 */
#include "registers/customers/contatos_cliente.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNomeEmBranco = u"O nome do contato não pode ficar em branco."_s;
const QString kEmailInvalido = u"E-mail inválido."_s;
// The mark of a flag that is on. Loading writes it, and alternaFlag and PGravaContatos compare the
// cell with it exactly.
const QString kAsterisco = u"*"_s;

// Characters no contact e-mail may hold.
const QString kCaracteresProibidos = u"!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/|[]{}ºª° \"'"_s;
const QString kAcentuados = u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ"_s;

QString simNao(bool Ligado)
{
    return Ligado ? u"S"_s : u"N"_s;
}

}  // namespace

TContatosCliente::TContatosCliente(TCustomConnection* Conexao) : conexao_(Conexao)
{
    montaGrade();
}

// ---------------------------------------------------------------- layout

void TContatosCliente::montaGrade()
{
    titulos_ = {u"Nome Contato"_s, u"Telefone"_s, u"E-mail"_s, u"Departamento"_s, u"Fax"_s};
    if (usaNFe_)
        titulos_ << u"Enviar Nfe"_s;
    titulos_ << u"Enviar Orçamento"_s << u"Enviar PDV"_s << u"Enviar Boleto"_s << u"Enviar O.S."_s;
    // The grid starts with one blank row. Cursor access through celula is unchecked, so linhas_
    // must never become empty.
    linhas_ = {QStringList(ColCount())};
    linha_ = 1;
    coluna_ = 0;
}

void TContatosCliente::ContatosShow()
{
    // Found through ColunaDaFlag because this title's position depends on usaNFe_.
    titulos_[ColunaDaFlag(Flag::Pdv)] = u"Enviar PDV/Pré-Venda"_s;
}

int TContatosCliente::ColunaDaFlag(Flag Flag) const
{
    // The offset must follow the order of the titles in montaGrade. Boleto is ColPrimeiraFlag + 3
    // with the NFe column and + 2 without it; Flag::NFe gives -1 when absent, so callers test
    // usaNFe_ before indexing with it.
    const int nfe = usaNFe_ ? 1 : 0;
    switch (Flag) {
    case Flag::NFe:
        return usaNFe_ ? ColPrimeiraFlag : -1;
    case Flag::Orcamento:
        return ColPrimeiraFlag + nfe;
    case Flag::Pdv:
        return ColPrimeiraFlag + nfe + 1;
    case Flag::Boleto:
        return ColPrimeiraFlag + nfe + 2;
    case Flag::Os:
        return ColPrimeiraFlag + nfe + 3;
    }
    return -1;
}

QString TContatosCliente::Celula(int Linha, int Coluna) const
{
    if (Coluna < 0 || Coluna >= ColCount())
        return {};
    // Row 0 is the title row; contact rows count from 1, so row 1 is linhas_[0].
    if (Linha == 0)
        return titulos_.at(Coluna);
    if (Linha < 1 || Linha > linhas_.size())
        return {};
    return linhas_.at(Linha - 1).at(Coluna);
}

QString& TContatosCliente::celula(int Linha, int Coluna)
{
    // No bounds check here: SetCelula tests its arguments first, and the other callers rely on the
    // cursor being valid.
    return linhas_[Linha - 1][Coluna];
}

void TContatosCliente::SetCelula(int Linha, int Coluna, const QString& Texto)
{
    if (Linha >= 1 && Linha <= linhas_.size() && Coluna >= 0 && Coluna < ColCount())
        celula(Linha, Coluna) = Texto;
}

void TContatosCliente::SetCursor(int Linha, int Coluna)
{
    // The lower bound is 1 so that the cursor never lands on the titles.
    linha_ = qBound(1, Linha, RowCount() - 1);
    coluna_ = qBound(0, Coluna, ColCount() - 1);
}

// ---------------------------------------------------------------- load and save

void TContatosCliente::PMostraDadosContatos(const QString& CodCliente)
{
    // Resetting first means that a null answer from the DAO leaves one blank row instead of the
    // previous customer's contacts.
    montaGrade();
    ultimoEmailLido_.clear();
    const auto contatos = TClientecontatosDao(conexao_).ContatosDoCliente(CodCliente);
    if (!contatos)
        return;
    linhas_.clear();
    const auto marca = [](bool Ligado) { return Ligado ? kAsterisco : QString(); };
    for (int i = 0; i < contatos->Count(); ++i) {
        const TClientecontatos* c = contatos->GetItem(i);
        QStringList linha(ColCount());
        linha[ColNome] = c->GetContato();
        linha[ColTelefone] = FFormataTelefone(c->GetTelefone());
        linha[ColEmail] = c->GetEmail();
        linha[ColDepartamento] = c->GetDepartamento();
        linha[ColFax] = FFormataTelefone(c->GetFax());
        if (usaNFe_)
            linha[ColunaDaFlag(Flag::NFe)] = marca(TClientecontatosDao::LigadoNoTexto(c->GetEnviaremailnfe()));
        linha[ColunaDaFlag(Flag::Orcamento)] = marca(TClientecontatosDao::LigadoNoTexto(c->GetEnviaremailorcamento()));
        linha[ColunaDaFlag(Flag::Pdv)] = marca(TClientecontatosDao::LigadoNoTexto(c->GetEnviaremailpdv()));
        // The slip and service order flags are numbers, on only when 1; the other flags are texts
        // read by LigadoNoTexto.
        linha[ColunaDaFlag(Flag::Boleto)] = marca(c->GetEnviaremailboleto() == 1);
        linha[ColunaDaFlag(Flag::Os)] = marca(c->GetEnviaremailos() == 1);
        linhas_ << linha;
        // Overwritten on each pass, so it ends as the e-mail of the last contact loaded.
        ultimoEmailLido_ = c->GetEmail();
    }
    // The blank row at the end is where a new contact is typed; it also keeps the grid from being
    // empty when no contact was loaded.
    linhas_ << QStringList(ColCount());
}

void TContatosCliente::PGravaContatos(const QString& CodCliente)
{
    TClientecontatosDao dao(conexao_);
    // Must run before the inserts, or it would remove the rows just written. Contacts deleted from
    // the grid disappear from the database here.
    dao.ExcluiContatos(CodCliente);
    const auto ligado = [](const QStringList& Linha, int Coluna) { return Linha.at(Coluna) == kAsterisco; };
    for (const QStringList& linha : std::as_const(linhas_)) {
        // This skips the blank last row, and also a loaded contact whose name was erased, which is
        // therefore not stored again.
        if (linha.at(ColNome).trimmed().isEmpty())
            continue;
        TClientecontatos c;
        c.SetCodcliente(CodCliente);
        c.SetContato(linha.at(ColNome));
        // Loading formats the telephone and fax for display; only their digits go back.
        c.SetTelefone(FSomenteNumeros(linha.at(ColTelefone)));
        c.SetEmail(linha.at(ColEmail));
        c.SetDepartamento(linha.at(ColDepartamento));
        c.SetFax(FSomenteNumeros(linha.at(ColFax)));
        // Without the NFe column an empty text is stored, not "N"; the condition also keeps index
        // -1 from being used.
        c.SetEnviaremailnfe(usaNFe_ ? simNao(ligado(linha, ColunaDaFlag(Flag::NFe))) : QString());
        c.SetEnviaremailorcamento(simNao(ligado(linha, ColunaDaFlag(Flag::Orcamento))));
        c.SetEnviaremailpdv(simNao(ligado(linha, ColunaDaFlag(Flag::Pdv))));
        c.SetEnviaremailboleto(ligado(linha, ColunaDaFlag(Flag::Boleto)) ? 1 : 0);
        c.SetEnviaremailos(ligado(linha, ColunaDaFlag(Flag::Os)) ? 1 : 0);
        dao.InsereContato(c);
    }
}

void TContatosCliente::PGravaEmailPrincipal(const QString& CodCliente, const QString& Email)
{
    try {
        TClientecontatosDao(conexao_).GravaEmailPrincipal(FStrZero(CodCliente.trimmed(), 8), Email.trimmed());
    } catch (const std::exception& e) {
        // Rethrown with the failed operation in front, so the caller's message keeps the original
        // cause.
        throw Exception(u"Ocorreu um erro durante a gravação do email principal.\r"_s + MensagemDe(e));
    }
}

// ---------------------------------------------------------------- e-mail

bool TContatosCliente::FValidaEmailContato(const QString& Email)
{
    const QString aparado = Email.trimmed();
    // The tests below see at most 255 characters, while ValidarEmail at the end receives the whole
    // trimmed text.
    const QString t = aparado.left(255);
    // Requiring both characters guarantees that the two indexOf calls below find a position.
    if (t.isEmpty() || !t.contains(u'@') || !t.contains(u'.'))
        return false;
    const qsizetype arroba = t.indexOf(u'@');
    const qsizetype ponto = t.indexOf(u'.');
    if (arroba == 0 || arroba == t.size() - 1 || ponto == 0 || ponto == t.size() - 1 || t.contains(u' '))
        return false;
    // Reading the next character is within range because an @ in last position was refused above.
    // "ana@.com" stops here.
    if (t.at(arroba + 1) == u'.')
        return false;
    for (QChar c : t)
        if (kCaracteresProibidos.contains(c))
            return false;
    if (t.contains(u".."_s))
        return false;
    for (QChar c : t)
        if (kAcentuados.contains(c))
            return false;
    // The earlier tests looked only at the first @, so a second one is caught here. The dot need
    // not follow the @: "a.b@c" passes up to this point and is decided by ValidarEmail.
    if (t.count(u'@') != 1 || t.endsWith(u'.') || t.startsWith(u'.') || t.startsWith(u'_') || t.startsWith(u'-'))
        return false;
    return TFuncoes::ValidarEmail(aparado);
}

// ---------------------------------------------------------------- keys and clicks

bool TContatosCliente::nomeEEmailAceitos()
{
    // Checks the cursor's row, name first, and stops at the first failure with the cursor moved to
    // the offending column. A refused e-mail is also erased.
    if (celula(linha_, ColNome).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kNomeEmBranco);
        coluna_ = ColNome;
        return false;
    }
    if (!FValidaEmailContato(celula(linha_, ColEmail))) {
        TMessageUtil::MostrarAlerta(kEmailInvalido);
        celula(linha_, ColEmail).clear();
        coluna_ = ColEmail;
        return false;
    }
    return true;
}

bool TContatosCliente::alternaFlag(int Coluna)
{
    QString& c = celula(linha_, Coluna);
    // Turning a flag off needs no validation; turning it on requires a name and a valid e-mail in
    // the row.
    if (c == kAsterisco) {
        c.clear();
        return true;
    }
    if (!nomeEEmailAceitos())
        return false;
    celula(linha_, Coluna) = kAsterisco;
    return true;
}

bool TContatosCliente::GridContatosDblClick()
{
    if (opcao_ == u"C"_s || !EhColunaFlag(coluna_))
        return false;
    // The result is ignored: even a refusal may have moved the cursor or cleared the e-mail, so
    // the handler still answers true.
    alternaFlag(coluna_);
    return true;
}

bool TContatosCliente::GridContatosGetEditText(int Coluna) const
{
    // Flag cells take no typing; they change only through alternaFlag.
    return !EhColunaFlag(Coluna);
}

void TContatosCliente::excluiLinhaAtual()
{
    // The only row is emptied rather than removed, so the cursor still has a row to stand on.
    if (linhas_.size() == 1) {
        linhas_[0] = QStringList(ColCount());
        return;
    }
    linhas_.removeAt(linha_ - 1);
    // The cursor keeps its number and so lands on the following contact. Deleting row 3 of 3 moves
    // it to row 2.
    linha_ = qMin(linha_, RowCount() - 1);
}

TContatosCliente::Resultado TContatosCliente::GridContatosKeyDown(Tecla Tecla, const QString& NivelAcesso)
{
    switch (Tecla) {
    case Tecla::Enter:
        // Enter goes nowhere while the row has no name, whatever the column.
        if (celula(linha_, ColNome).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(kNomeEmBranco);
            coluna_ = ColNome;
            return Resultado::Nada;
        }
        // The e-mail is checked only when Enter leaves its column. A blank one is invalid too, so
        // it also holds the cursor there.
        if (coluna_ == ColEmail && !FValidaEmailContato(celula(linha_, ColEmail))) {
            TMessageUtil::MostrarAlerta(kEmailInvalido);
            celula(linha_, ColEmail).clear();
            coluna_ = ColEmail;
            return Resultado::Nada;
        }
        if (coluna_ < ColCount() - 1) {
            ++coluna_;
        } else {
            // After the last column the cursor jumps to the last row, even from a middle one. A
            // row is added only if the last has a name, so repeated Enter doesn't pile up blank
            // rows.
            if (!linhas_.last().at(ColNome).trimmed().isEmpty())
                linhas_ << QStringList(ColCount());
            linha_ = RowCount() - 1;
            coluna_ = ColNome;
        }
        return Resultado::Atualizar;
    case Tecla::Esc:
        // Leaving the grid drops what the register holds unsaved: asked first.
        if (!celula(linha_, ColNome).trimmed().isEmpty()) {
            if (TMessageUtil::PerguntarPadraoNao(u"Deseja realmente abortar esta operação?"_s, u"Confirmação"_s))
                return Resultado::VoltaStatus;
            return Resultado::Nada;
        }
        // With no name in the current row there is no question, and the answer is a plain refresh
        // rather than VoltaStatus.
        return Resultado::Atualizar;
    case Tecla::Espaco: {
        // Without electronic invoicing the slip column answers only to the
        // double-click.
        const bool alterna = EhColunaFlag(coluna_) && (usaNFe_ || coluna_ != ColunaDaFlag(Flag::Boleto));
        // The order matters: alternaFlag changes the cell, so it runs only after the column and
        // the "C" option have been tested. Nada is returned only when it refuses.
        if (alterna && opcao_ != u"C"_s && !alternaFlag(coluna_))
            return Resultado::Nada;
        return Resultado::Atualizar;
    }
    case Tecla::Delete:
        // Levels "1" and "2" may not delete, and they are turned away without a message.
        if (NivelAcesso == u"1"_s || NivelAcesso == u"2"_s)
            return Resultado::Nada;
        // The deletion affects only the grid; the database changes when PGravaContatos runs.
        if (TMessageUtil::Perguntar(u"Deseja excluir este contato?"_s))
            excluiLinhaAtual();
        return Resultado::Atualizar;
    case Tecla::Outra:
        return Resultado::Atualizar;
    }
    return Resultado::Nada;
}
