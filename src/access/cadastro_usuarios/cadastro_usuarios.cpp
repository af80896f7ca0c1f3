/*
 * Answers the questions and makes the writes of the user register, as free functions over a
 * connection that is handed in. No state is kept here: row access goes to TCadusuaDao, look-up
 * queries to TConsultasCadastroUsuarios, and the rest to the rights, parameter and session
 * modules. The checks only report, through a message, a flag or a reason. Neither GravaUsuario nor
 * ExcluiUsuario runs them, so a caller has to ask FValidaUsuario, FValidaSenha or RecusaExclusao
 * before it writes. The conversions at the end turn price marks and code lists into "/"-separated
 * text and back.
 */
#include "access/cadastro_usuarios/cadastro_usuarios.h"

#include "access/cadastro_usuarios/acessos_usuario.h"
#include "access/cadastro_usuarios/campos_usuario.h"
#include "access/cadastro_usuarios/consultas_cadastro_usuarios.h"
#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paracmp.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "refdata/filiais/filiais.h"

namespace cadastroUsuarios {

QString Sistema()
{
    const QString s = ValoresLogin().CodigoSistema;
    return s.isEmpty() ? QStringLiteral("KWF") : s;
}


std::optional<QVariantMap> LeUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return TCadusuaDao(Conexao).LinhaDoUsuario(Usuario);
}

bool ExisteUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return TCadusuaDao(Conexao).Existe(Usuario);
}

QStringList Usuarios(TSQLConnection* Conexao)
{
    QStringList r;
    for (const QString& u : TCadusuaDao(Conexao).TodosPorUsuario())
        r << u.trimmed();
    return r;
}

bool TabelaVazia(TSQLConnection* Conexao)
{
    return TCadusuaDao(Conexao).TabelaVazia();
}

void GravaUsuario(TSQLConnection* Conexao, const QString& Usuario, const TColunas& Colunas)
{
    // The row is looked up first because GravaColunas is told by this flag whether to update or
    // insert. No transaction is opened here around the two steps.
    const bool existe = ExisteUsuario(Conexao, Usuario);
    TCadusuaDao(Conexao).GravaColunas(Usuario, Colunas, existe);
}

bool TemColuna(TSQLConnection* Conexao, const QString& Coluna)
{
    // Only the argument is upper-cased, so the match relies on ColunasDaTabela giving the names in
    // upper case.
    return Conexao->ColunasDaTabela(QStringLiteral("CADUSUA")).contains(Coluna.toUpper());
}

bool SenhaRepetida(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha)
{
    // The typed password is tested against one stored hash after another, so the cost grows with
    // the number of other users; the loop stops at the first match.
    for (const QString& outra : TCadusuaDao(Conexao).SenhasDosOutros(Usuario.toUpper()))
        if (senha::conferirSenha(Senha, outra.trimmed()))
            return true;
    return false;
}

bool TemOperador(TSQLConnection* Conexao, const QString& Usuario)
{
    return TConsultasCadastroUsuarios::TemOperador(Conexao, Usuario);
}

bool TemMovimentos(TSQLConnection* Conexao, const QString& Usuario)
{
    return TConsultasCadastroUsuarios::TemMovimentos(Conexao, Usuario);
}

void ExcluiUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    // One transaction holds the three deletions, so that a failure in a later one does not leave
    // the login half removed. Whether the user may be deleted is not asked here; RecusaExclusao
    // answers that beforehand.
    Conexao->ExecutarEmTransacao([&] {
        TCadusuaDao(Conexao).Exclui(Usuario);
        acessosUsuario::ExcluiAcessos(Conexao, Usuario);
        ExcluiTiposOperacao(Conexao, Usuario);
    });
}

void DesativaUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TCadusuaDao(Conexao).Desativa(Usuario);
}

QList<TTipoOperacao> TiposOperacao(TSQLConnection* Conexao, const QString& Usuario)
{
    QList<TTipoOperacao> r;
    for (const auto& o : parametros::OperacoesAtivasDoUsuario(Conexao, Usuario))
        r.append({o.Codigo, o.Descricao, o.Marcado});
    return r;
}

void GravaTiposOperacao(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos)
{
    parametros::GravaOperacoesDoUsuario(Conexao, Usuario, Codigos);
}

void ExcluiTiposOperacao(TSQLConnection* Conexao, const QString& Usuario)
{
    parametros::ExcluiOperacoesDoUsuario(Conexao, Usuario);
}

QStringList SqlSelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro)
{
    return TConsultasCadastroUsuarios::SelecaoCodigos(Tabela, Codigo, Descricao, Filtro);
}

QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QStringList& Sql)
{
    QList<TItemCodigo> r;
    TSQLQuery q(Conexao);
    // The statement has to name its columns CODIGO and DESCRICAO, whatever the table calls them,
    // because the rows are read by those names. No rows give an empty list.
    q.SQL() = Sql;
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed()});
    return r;
}

QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QString& Tabela, const QString& Codigo,
                                const QString& Descricao, const QString& Filtro)
{
    return ListaCodigos(Conexao, SqlSelecaoCodigos(Tabela, Codigo, Descricao, Filtro));
}

QList<TItemCodigo> Lookup(TSQLConnection* Conexao, TLookup Qual)
{
    return TConsultasCadastroUsuarios::Lookup(Conexao, Qual);
}

// The modes are "I" for a new user, "A" to alter and "E" to delete; any mode but "I" needs an
// existing row. A new login that passes comes back with Linha empty, the other modes with the row
// already read, so the caller need not read it again. "ADMIN" is compared in upper case only, so
// the login should arrive in upper case.
TChecagemUsuario FValidaUsuario(TSQLConnection* Conexao, const QString& Modo, const QString& Usuario)
{
    TChecagemUsuario r;
    // Fills the shared result as a refusal and returns a copy of it. Linha is dropped so that a
    // refused login never carries a row, even when one was found.
    auto recusa = [&r](const QString& Msg, bool Limpa) {
        r.Passou = false;
        r.Mensagem = Msg;
        r.LimpaLogin = Limpa;
        r.Linha.reset();
        return r;
    };
    if (Usuario.isEmpty())
        return recusa(QStringLiteral("Usuário não pode ficar em branco."), false);
    r.Linha = LeUsuario(Conexao, Usuario);
    const bool alteraOuExclui = Modo == QLatin1String("A") || Modo == QLatin1String("E");
    if (r.Linha && Modo == QLatin1String("I"))
        return recusa(QStringLiteral("Usuário já cadastrado."), true);
    if (r.Linha && Usuario == QLatin1String("ADMIN") && alteraOuExclui)
        return recusa(QStringLiteral("Usuário ADMIN não pode ser alterado/excluido."), true);
    if (!r.Linha && Modo != QLatin1String("I"))
        return recusa(QStringLiteral("Usuário não encontrado."), true);
    return r;
}

// Of the result only Passou, Mensagem and LimpaLogin are used; Linha stays empty. A blank password
// keeps the login on screen, a repeated one sets LimpaLogin. The order of the tests matters for
// cost: SenhaRepetida checks a hash for each other user, so it runs last, after Mantida and the
// installation's setting have had their say.
TChecagemUsuario FValidaSenha(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha, bool Mantida)
{
    TChecagemUsuario r;
    if (Senha.isEmpty()) {
        r.Passou = false;
        r.Mensagem = QStringLiteral("A senha não pode ficar em branco.");
    } else if (!Mantida && instalacao::SenhaExclusivaPorUsuario() && SenhaRepetida(Conexao, Usuario, Senha)) {
        r.Passou = false;
        r.Mensagem = QStringLiteral("A senha informada já está sendo utilizada por outro usuário.");
        r.LimpaLogin = true;
    }
    return r;
}

// The caller owns Erros and keeps it between calls. Starting from 0, the first three misses raise
// it to 1, 2 and 3 and ask for a retype; the fourth finds 3 and answers Recomeca. A match sets it
// back to 0.
TReSenha FValidaReSenha(const QString& Senha, const QString& ReSenha, int& Erros)
{
    if (ReSenha == Senha) {
        Erros = 0;
        return TReSenha::Confere;
    }
    if (Erros < 3) {
        ++Erros;
        return TReSenha::Redigita;
    }
    // Erros stays at 3 here, so further misses also give Recomeca until a match or the caller
    // resets it.
    return TReSenha::Recomeca;
}

bool FValorNegativo(const QString& Texto)
{
    // Text that is not a number reads as 0 and therefore does not count as negative.
    return camposUsuario::NumeroDe(Texto) < 0;
}

// Gives the first reason that applies, from the strongest down. A user with both an operator and
// movements gets Operador, so the milder answer, Movimentos, is given only when no operator is
// bound to the login.
TRecusaExclusao RecusaExclusao(TSQLConnection* Conexao, const QString& Usuario)
{
    if (Usuario == QLatin1String("MESTRE") || Usuario == QLatin1String("ADMIN"))
        return TRecusaExclusao::Protegido;
    if (TemOperador(Conexao, Usuario))
        return TRecusaExclusao::Operador;
    if (TemMovimentos(Conexao, Usuario))
        return TRecusaExclusao::Movimentos;
    return TRecusaExclusao::Nenhuma;
}

// Each condition ends the check as soon as it fails: the mode, then the user the card is for, then
// the logged branch, and last who is logged. Gerente speaks of the user being altered, not of the
// logged one.
bool FPodeGerarCartao(const QString& Modo, const QString& Usuario, bool Gerente)
{
    if (Modo != QLatin1String("A"))
        return false;
    auto superUsuario = [](const QString& Nome) {
        return Nome == QLatin1String("ADMIN") || Nome == QLatin1String("MESTRE");
    };
    if (!superUsuario(Usuario) && !Gerente)
        return false;
    TSessao* sessao = TSessao::getInstancia();
    // FilialDefinida is asked first so that RetornaFilial is not used while no branch is set.
    if (!sessao->FilialDefinida() || sessao->RetornaFilial()->GetUtilizamovantaCheckout() != 1)
        return false;
    // The logged name is trimmed and upper-cased before the comparison, unlike Usuario, which is
    // compared as given. ADMIN and MESTRE pass here without their manager mark being read.
    if (superUsuario(ValoresLogin().UsuarioLogado.trimmed().toUpper()))
        return true;
    try {
        return sessao->RetornaUsuario()->GetGerente().trimmed() == QLatin1String("S");
    } catch (const std::exception&) {
        return false;  // nobody logged: no manager
    }
}

QString FRecusaEstacao(TSQLConnection* Conexao, bool& Informacao)
{
    // Cleared first, so the caller can trust the flag on each way out; only the unreadable
    // parameter sets it.
    Informacao = false;
    QString valor;
    try {
        const auto paraCad = TParametrosBO::getInstancia(Conexao)->BuscaParacad();
        // No parameter row counts as a blank value, which does not restrict the register.
        valor = paraCad ? paraCad->GetAcessacadusuariosomenteservidor().trimmed() : QString();
    } catch (const std::exception& e) {
        Informacao = true;
        return QStringLiteral("Parametro não encontrado.\rMotivo: ") + MensagemDe(e) + QStringLiteral("\r") +
               QStringLiteral("Atualize a base de dados.");
    }
    // A database reached through a server name ("host:path") means this
    // machine is a workstation, not the server.
    const QString banco = Conexao ? Conexao->ParamValue(QStringLiteral("Database")) : QString();
    const int doisPontos = banco.indexOf(QLatin1Char(':'));
    // The colon must come after position 1, which leaves out drive letters, and no "/" may stand
    // before it. "srv:/dados/base.fdb" has it at 3 after "srv", so it is a workstation;
    // "C:\dados\base.fdb" has it at 1, and "/dados/a:b.fdb" has slashes before it, so both are
    // local.
    const bool estacao = doisPontos > 1 && !banco.left(doisPontos).contains(QLatin1Char('/'));
    if (valor == QLatin1String("S") && estacao)
        return QStringLiteral("Impossível acionar esta rotina de uma estação.");
    return {};
}

QString FValidaSenhaNova(const QString& Nova)
{
    // Trimming serves the blank test only; spaces around a real password are kept.
    return Nova.trimmed().isEmpty() ? QStringLiteral("Nova Senha não pode ficar em Branco !!!") : QString();
}

QString FValidaConfirmaSenha(const QString& Nova, const QString& Confirmacao, bool& Limpa)
{
    Limpa = false;
    if (Confirmacao.trimmed().isEmpty())
        return QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!");
    // The comparison is case-sensitive although PGravaNovaSenha stores the upper-case form, so
    // "Abc" and "ABC" are refused as different.
    if (Confirmacao != Nova) {
        Limpa = true;
        return QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!");
    }
    return {};
}

void PGravaNovaSenha(TSQLConnection* Conexao, const QString& Usuario, const QString& Nova)
{
    // An unknown login is left without any error or sign to the caller.
    if (!ExisteUsuario(Conexao, Usuario))
        return;
    Conexao->ExecutarEmTransacao([&] {
        TCadusuaDao(Conexao).GravaSenha(Usuario, senha::gerarHashSenha(Nova.toUpper()));
    });
}

// Gathers the settings from parameters, installation and session in one pass. A missing PARAFAT or
// PARACMP row leaves its setting false.
TConfiguracao Configuracao(TSQLConnection* Conexao)
{
    TConfiguracao c;
    auto* parametros = TParametrosBO::getInstancia(Conexao);
    const auto paraFat = parametros->RetornaParafat();
    c.UtilizaControleEntrega = paraFat && paraFat->GetUtilizacontroleentrega() == QLatin1String("S");
    const auto paraCmp = parametros->RetornaParacmp();
    c.ConferenciaOc = paraCmp && paraCmp->GetConferenciaoc() == 1;
    c.RastreiaSerie = parametros::FRastreiaSerie(Conexao);
    c.ExibePipedrive = instalacao::ExibeOpcaoPipedrive();
    // With no system logged Sistema() gives "KWF", which is not in this list, so the status is
    // hidden.
    c.ExibeStatusStowbay = QStringList{"KWA", "KWB", "KWC", "KWH", "ECF"}.contains(Sistema());
    c.Replicaveis = acessosUsuario::UsuariosReplicaveis(Conexao);
    QString codFilial;
    try {
        codFilial = sessaoAtual::codigoFilial();
    } catch (const std::exception&) {
        // Having no logged branch is not an error for the register: the code is left empty, the
        // block below is skipped and PreVenda stays false.
        codFilial.clear();
    }
    if (!codFilial.isEmpty()) {
        const auto paramecf = parametros->RetornaParamecf();
        // The branch parameter is read only when the PAF setting is not "S".
        c.PreVenda = TParamecf::GetUtilizapafecf(paramecf.get()) != QLatin1String("S") &&
                     parametros->RetornaParaDivEmp(codFilial, QStringLiteral("UTILIZADAV"))->GetCampoInteger() == 1;
    }
    return c;
}

// A list shorter than five is accepted, its missing prices counting as unchecked. Prices 1 and 3
// with the cost price give "1/3/C"; price 1 alone gives "1/", with the slash kept.
QString TextoPrecos(const QList<bool>& Precos)
{
    QString r;
    for (int i = 0; i < 4 && i < Precos.size(); ++i)
        if (Precos[i])
            r += QString::number(i + 1) + QLatin1Char('/');
    if (Precos.size() > 4 && Precos[4])
        r += QLatin1Char('C');
    return r;
}

// Looks for the characters anywhere and ignores the slashes, so "1/3/C" gives true, false, true,
// false, true. The result has five entries even for empty text, in the order TextoPrecos expects.
QList<bool> PrecosDoTexto(const QString& Texto)
{
    return {Texto.contains(QLatin1Char('1')), Texto.contains(QLatin1Char('2')), Texto.contains(QLatin1Char('3')),
            Texto.contains(QLatin1Char('4')), Texto.contains(QLatin1Char('C'))};
}

QStringList CodigosDaLista(const QString& Lista)
{
    QStringList r;
    // Blank entries come from doubled or trailing slashes: "01//02/" gives "01" and "02".
    for (const QString& c : Lista.split(QLatin1Char('/')))
        if (!c.trimmed().isEmpty())
            r << c.trimmed();
    return r;
}

QString ListaDosCodigos(const QStringList& Codigos)
{
    // No trailing slash is added, and a code holding "/" itself would be split in two when read
    // back.
    return Codigos.join(QLatin1Char('/'));
}

}  // namespace cadastroUsuarios
