/*
 * Loads, checks and stores a branch's invoice numbers for the billing settings screen, with the
 * view's text fields as the working copy. Carregar fills them from the NUMERNF row and the
 * generator, and FormShow must follow it, because it takes the shown numbers as references for the
 * password margin. Leaving a field then checks its number against issued invoices, the margin, or
 * both. At save, ConfereParaGravar should pass before GravarNumeracao and DefinirGerador read the
 * fields again, on the caller's connection; RestaurarGerador undoes the generator change.
 */
#include "registers/settings/numeracao_notas_parametros.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "refdata/auditoria/log_bo.h"
#include "registers/settings/consultas_parametros_numeracao.h"
#include "registers/settings/visao_numeracao_notas.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNumeracaoNotaUnica = u"ENumerNf"_s;
const QString kNumeracaoServico = u"EdServico"_s;
const QString kNumeracaoSerieD = u"ENumerNFD"_s;
const QString kNumeracaoSair = u"BtSair"_s;
// How far a number may move from its reference without the password.
constexpr int kNumeracaoMargemLivre = 5;
// The audit journal's action "Alteração".
constexpr int kNumeracaoAcaoAlteracao = 2;

const QString kNumeracaoPerguntaMargem =
    u"O sistema irá permitir que você altere apenas em 5 unidades o número da nota fiscal.\r"
    "Caso necessite alterar acima deste valor, informe a senha de liberação."_s;

// The invoice number that follows Numero, as NFSAIDC stores it.
QString numeracaoSeguinte(int Numero)
{
    // The sum is widened to 64 bits so the largest int does not overflow; 120 gives "00000121".
    return QString::number(qint64(Numero) + 1).rightJustified(8, u'0');
}

}  // namespace

TNumeracaoNotasParametros::TNumeracaoNotasParametros(IVisaoNumeracaoNotas& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

bool TNumeracaoNotasParametros::usuarioMestre() const
{
    const QString usuario = sessaoAtual::nomeUsuario().trimmed().toUpper();
    return usuario == u"MESTRE"_s || usuario == u"ADMIN"_s;
}

// Gives no value for a blank field, for text that is not a whole number and for one outside the
// int range; callers decide whether that is an error or a 0.
std::optional<int> TNumeracaoNotasParametros::inteiro(const QString& Campo) const
{
    bool ok = false;
    const int valor = visao_.Texto(Campo).trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

void TNumeracaoNotasParametros::Carregar(bool UsarGeradorNumNF)
{
    TNumernfDao numeracao(conexao_);
    const auto linha = numeracao.Busca(sessaoAtual::codigoFilial());
    // temServico_ outlives the load because ConfereParaGravar and GravarNumeracao skip the service
    // number when NUMNFA is absent; for series D the field's visibility carries the same answer.
    temServico_ = TFuncoesBD::ExisteCampo(conexao_, u"NUMERNF"_s, u"NUMNFA"_s);
    const bool temSerieD = TFuncoesBD::ExisteCampo(conexao_, u"NUMERNF"_s, u"NUMNFD"_s);

    visao_.DefinirTexto(kNumeracaoNotaUnica, QString::number(linha ? linha->GetNumnf() : 0));
    visao_.DefinirTexto(kNumeracaoServico, QString::number(linha && temServico_ ? linha->GetNumnfa() : 0));
    visao_.Mostrar(kNumeracaoSerieD, temSerieD);
    visao_.DefinirTexto(kNumeracaoSerieD, QString::number(linha && temSerieD ? linha->GetNumnfd() : 0));

    // The generator is read even with its mode off, because DefinirGerador sets it in both cases
    // and RestaurarGerador needs the old value. geradorModo_ then stays 0, which turns off the
    // audit row.
    geradorLido_ = numeracao.ValorGeradorNumNF();
    geradorModo_ = 0;
    if (UsarGeradorNumNF) {
        geradorModo_ = geradorLido_;
        visao_.DefinirTexto(kNumeracaoNotaUnica, QString::number(geradorModo_));
    }
}

void TNumeracaoNotasParametros::FormShow()
{
    lembrado_ = inteiro(kNumeracaoNotaUnica).value_or(0);
    servicoInicial_ = inteiro(kNumeracaoServico).value_or(0);
}

// A move of more than the free margin from Referencia asks the question and
// then the release password until it is right. A refusal puts the reference
// back; cancelling the password dialog also sends the focus to "&Sair" when
// FocaSair.
bool TNumeracaoNotasParametros::liberaAlteracao(const QString& Campo, int Referencia, int Numero,
                                                const QString& TituloPergunta, const QString& TituloSenha,
                                                const QString& TextoSenhaErrada, bool FocaSair)
{
    // The difference is taken in 64 bits so two distant ints cannot overflow. From a reference of
    // 120, 115 to 125 pass freely and 126 asks.
    if (qAbs(qint64(Numero) - Referencia) <= kNumeracaoMargemLivre)
        return true;
    if (!TMessageUtil::Perguntar(kNumeracaoPerguntaMargem, TituloPergunta)) {
        visao_.DefinirTexto(Campo, QString::number(Referencia));
        return false;
    }
    const QDate movimento = TSessao::get()->RetornaDataMovimento().date();
    // A wrong password only brings the dialog back; the right one or a cancel ends the loop.
    for (;;) {
        QString senha;
        if (!visao_.PedirSenha(TituloSenha, u"Senha:"_s, senha)) {
            visao_.DefinirTexto(Campo, QString::number(Referencia));
            if (FocaSair)
                visao_.Focar(kNumeracaoSair);
            return false;
        }
        if (senhaLiberacao::confere(movimento, senha))
            return true;
        TMessageUtil::MostrarInformacao(TextoSenhaErrada);
    }
}

bool TNumeracaoNotasParametros::ENumerNfExit(const QString& Destino)
{
    // Checking here would trap a user who wants to leave with an invalid number, as devolve pulls
    // the focus back to the field.
    if (Destino == kNumeracaoSair)
        return true;
    const auto devolve = [this] {
        visao_.DefinirTexto(kNumeracaoNotaUnica, QString::number(lembrado_));
        visao_.Focar(kNumeracaoNotaUnica);
        return false;
    };
    const auto numero = inteiro(kNumeracaoNotaUnica);
    if (!numero) {
        TMessageUtil::MostrarAlerta(u"Valor inválido!"_s);
        return devolve();
    }
    const QString filial = sessaoAtual::codigoFilial();
    TConsultasParametrosNumeracao consultas(conexao_);
    // Ordinary users are held to the highest issued number: with 100 issued, 100 passes and 99 is
    // refused. Master users may go below it, but not where the next number, such as 00000121 for
    // 120, already exists.
    if (!usuarioMestre()) {
        const int maior = consultas.MaiorNumero(filial, u"U"_s).toInt();
        if (maior > *numero) {
            TMessageUtil::MostrarInformacao(u"O número da nota fiscal tem que ser maior que "_s
                                            + QString::number(qint64(maior) - 1));
            return devolve();
        }
    } else if (consultas.ExisteNota(filial, u"U"_s, numeracaoSeguinte(*numero))) {
        TMessageUtil::MostrarInformacao(u"Já há uma nota fiscal com este número!"_s);
        return devolve();
    }
    if (!liberaAlteracao(kNumeracaoNotaUnica, lembrado_, *numero, u"Alteração do número da nota fiscal"_s,
                         u"Informe Senha de Liberação (Data atual)"_s, u"Senha de liberação incorreta!"_s, true))
        return false;
    // Accepting moves the reference: after 120 becomes 125, the free range is 120 to 130.
    lembrado_ = *numero;
    return true;
}

// Checks only the format and the margin, with no look at issued invoices. The reference stays the
// number FormShow saw, so from 50 a move to 55 and then to 60 asks for the password at the second
// step.
bool TNumeracaoNotasParametros::EdServicoExit()
{
    const auto numero = inteiro(kNumeracaoServico);
    if (!numero) {
        TMessageUtil::MostrarAlerta(u"Valor inválido!"_s);
        visao_.DefinirTexto(kNumeracaoServico, {});
        visao_.Focar(kNumeracaoServico);
        return false;
    }
    return liberaAlteracao(kNumeracaoServico, servicoInicial_, *numero, u"Alteração do Número da Nota Fiscal"_s,
                           u"Informe a Senha de Liberação"_s, u"Senha de Liberação incorreta!"_s, false);
}

// Uses the same invoice checks as the single series, on series "D", but has no margin and no
// password, and no earlier number is remembered to put back.
bool TNumeracaoNotasParametros::ENumerNFDExit()
{
    const QString texto = visao_.Texto(kNumeracaoSerieD).trimmed();
    const auto recusa = [this] {
        visao_.DefinirTexto(kNumeracaoSerieD, {});
        visao_.Focar(kNumeracaoSerieD);
        return false;
    };
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O número da nota fiscal não pode ficar em branco."_s, nullptr, u"Erro."_s);
        return recusa();
    }
    const auto numero = inteiro(kNumeracaoSerieD);
    if (!numero) {
        TMessageUtil::MostrarAlerta(u"Valor inválido!"_s);
        return recusa();
    }
    const QString filial = sessaoAtual::codigoFilial();
    TConsultasParametrosNumeracao consultas(conexao_);
    if (!usuarioMestre()) {
        const QString maior = consultas.MaiorNumero(filial, u"D"_s);
        if (maior.toInt() > *numero) {
            TMessageUtil::MostrarInformacao(u"O número da nota fisca tem que ser maior que "_s + maior + u"."_s);
            return recusa();
        }
    } else if (consultas.ExisteNota(filial, u"D"_s, numeracaoSeguinte(*numero))) {
        TMessageUtil::MostrarInformacao(u"Já há uma nota fiscal com este número!"_s);
        return recusa();
    }
    return true;
}

// Must pass before GravarNumeracao, which would otherwise turn an unreadable single-series number
// into 0. It tests the format only; the invoice and margin checks belong to the field exits.
bool TNumeracaoNotasParametros::ConfereParaGravar()
{
    QStringList campos{kNumeracaoNotaUnica};
    if (temServico_)
        campos << kNumeracaoServico;
    if (visao_.Visivel(kNumeracaoSerieD))
        campos << kNumeracaoSerieD;
    for (const QString& campo : campos) {
        if (!inteiro(campo)) {
            TMessageUtil::MostrarAlerta(u"Valor inválido!"_s);
            visao_.Focar(campo);
            return false;
        }
    }
    return true;
}

void TNumeracaoNotasParametros::GravarNumeracao(TSQLConnection* Conexao)
{
    const QString filial = sessaoAtual::codigoFilial();
    TNumernfDao numeracao(Conexao);
    const bool existe = numeracao.Busca(filial) != nullptr;
    const std::optional<int> servico = temServico_ ? inteiro(kNumeracaoServico) : std::nullopt;
    const std::optional<int> serieD = visao_.Visivel(kNumeracaoSerieD) ? inteiro(kNumeracaoSerieD) : std::nullopt;
    numeracao.GravaNumerosParametros(filial, existe, inteiro(kNumeracaoNotaUnica).value_or(0), servico, serieD);
}

void TNumeracaoNotasParametros::DefinirGerador(TSQLConnection* Conexao)
{
    const int numero = inteiro(kNumeracaoNotaUnica).value_or(0);
    // geradorModo_ is above 0 only when the mode was on at load. The audit row is written through
    // Conexao, along with the caller's other changes.
    if (geradorModo_ > 0 && numero != geradorModo_)
        TLogBO::get()->RegistraLog(u"G_NUMNF"_s,
                                   u"Old:"_s + QString::number(geradorModo_) + u";New:"_s + QString::number(numero)
                                       + u";Dif:"_s + QString::number(qint64(numero) - geradorModo_),
                                   {}, kNumeracaoAcaoAlteracao, Conexao);
    TNumernfDao(Conexao).DefineGerador(u"G_NUMNF"_s, numero);
}

void TNumeracaoNotasParametros::RestaurarGerador()
{
    // geradorLido_ is used and not geradorModo_, which is 0 when the mode was off and would reset
    // the generator.
    TNumernfDao(conexao_).DefineGerador(u"G_NUMNF"_s, geradorLido_);
}
