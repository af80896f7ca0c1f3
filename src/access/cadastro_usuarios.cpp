/*
 * Reads and writes the CADUSUA table and decides whether a login, a password, a deletion or a card
 * may go ahead. The checks only report a result, a message or a flag, so a caller runs them first
 * and then calls the function that writes. Values reach the SQL as bound parameters, while table
 * names, column names and filters are joined into the text and must be constants. Menu rights are
 * left to acessosUsuario and operation types to parametros, and both are called again when a user
 * is deleted so that nothing of theirs outlives the row.
 */
#include "access/cadastro_usuarios.h"

#include "access/acessos_usuario.h"
#include "access/campos_usuario.h"
#include "access/sessao.h"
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
#include "refdata/filiais.h"

namespace cadastroUsuarios {

// A login without a system code counts as "KWF", so callers never receive an empty code.
QString Sistema()
{
    const QString s = ValoresLogin().CodigoSistema;
    return s.isEmpty() ? QStringLiteral("KWF") : s;
}

namespace {

// Binds by the type the variant holds. Int and double get typed parameters; a bool, a 64-bit
// integer, a date or an invalid variant takes the default branch and goes as its toString() text,
// which is empty for the invalid one.
void ligarValor(TSQLQuery& q, const QString& Nome, const QVariant& Valor)
{
    TParam& p = q.ParamByName(Nome);
    switch (Valor.typeId()) {
    case QMetaType::Int:
        p.SetAsInteger(Valor.toInt());
        break;
    case QMetaType::Double:
        p.SetAsFloat(Valor.toDouble());
        break;
    default:
        p.SetAsString(Valor.toString());
        break;
    }
}

// Sql must contain :PUsuario. No transaction is opened here, so the statement joins the one the
// caller may already have running, as in ExcluiUsuario.
void executarComUsuario(TSQLConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

// Only the presence of a row counts; no field is read, so the columns Sql selects do not matter.
bool temLinha(TSQLConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

std::optional<QVariantMap> LeUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select * From CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    QVariantMap linha;
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        // A null column keeps its key with an invalid QVariant, so a caller can tell a column
        // without a value from a column the table lacks.
        linha.insert(f.FieldName().toUpper(), f.IsNull() ? QVariant() : f.AsVariant());
    }
    return linha;
}

bool ExisteUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral("Select Usuario From CadUsua Where Usuario = :PUsuario"), Usuario);
}

QStringList Usuarios(TSQLConnection* Conexao)
{
    QStringList r;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select *  From CadUsua Order By Usuario");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
    return r;
}

// One row is enough to answer, so First 1 spares reading the whole table.
bool TabelaVazia(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select First 1 Usuario From CadUsua");
    q.Open();
    return q.IsEmpty();
}

// Builds both statement forms from the same list, numbering the parameters by position: columns
// Nome and Ativo give "Nome = :C0, Ativo = :C1" for the update and ":C0, :C1" for the insert.
// Colunas needs at least one entry, or the commas and the Set are left with nothing beside them,
// and it must not contain Usuario, which the insert already lists.
void GravaUsuario(TSQLConnection* Conexao, const QString& Usuario, const TColunas& Colunas)
{
    QStringList nomes;
    QStringList marcas;
    QStringList atribuicoes;
    for (qsizetype i = 0; i < Colunas.size(); ++i) {
        nomes << Colunas[i].first;
        marcas << QStringLiteral(":C%1").arg(i);
        atribuicoes << Colunas[i].first + QStringLiteral(" = :C%1").arg(i);
    }
    const bool existe = ExisteUsuario(Conexao, Usuario);
    TSQLQuery q(Conexao);
    if (existe)
        q.SQL() << QStringLiteral("Update CadUsua Set ") + atribuicoes.join(QStringLiteral(", "))
                       + QStringLiteral(" Where Usuario = :PUsuario");
    else
        q.SQL() << QStringLiteral("Insert Into CadUsua (Usuario, ") + nomes.join(QStringLiteral(", "))
                       + QStringLiteral(") Values (:PUsuario, ") + marcas.join(QStringLiteral(", "))
                       + QLatin1Char(')');
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    // The index must run as in the loop above, since C0, C1 and so on are the only link between a
    // value and its column.
    for (qsizetype i = 0; i < Colunas.size(); ++i)
        ligarValor(q, QStringLiteral("C%1").arg(i), Colunas[i].second);
    q.ExecSQL();
}

// The lookup is case-sensitive; upper-casing first makes "ativo" and "ATIVO" give the same answer.
bool TemColuna(TSQLConnection* Conexao, const QString& Coluna)
{
    return Conexao->ColunasDaTabela(QStringLiteral("CADUSUA")).contains(Coluna.toUpper());
}

// Costs one hash check per row until the first match, so the time grows with the number of users.
// FValidaSenha therefore calls it last.
bool SenhaRepetida(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha)
{
    TSQLQuery q(Conexao);
    // Both sides are upper-cased so that the login's own row is left out whatever its case;
    // otherwise a user's current password would count as taken by someone else.
    q.SQL() << QStringLiteral("Select Usuario, Senha From CadUsua Where Upper(Usuario) <> :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario.toUpper());
    q.Open();
    for (; !q.Eof(); q.Next())
        if (senha::conferirSenha(Senha, q.FieldByName(QStringLiteral("SENHA")).AsString().trimmed()))
            return true;
    return false;
}

bool TemOperador(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral(" SELECT * FROM operador WHERE operador.usuario = :PUsuario "), Usuario);
}

bool TemMovimentos(TSQLConnection* Conexao, const QString& Usuario)
{
    // The marker is in upper case here while temLinha binds "PUsuario", so this depends on
    // parameter names being matched without regard to case.
    return temLinha(Conexao, QStringLiteral("SELECT USUARIO FROM MOVLOG WHERE USUARIO = :PUSUARIO  "), Usuario);
}

// The three deletions share one transaction so that a login is not left half removed. No check is
// made here: the caller has to ask RecusaExclusao first.
void ExcluiUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    Conexao->ExecutarEmTransacao([&] {
        executarComUsuario(Conexao, QStringLiteral("Delete From CadUsua Where Usuario = :PUsuario"), Usuario);
        acessosUsuario::ExcluiAcessos(Conexao, Usuario);
        ExcluiTiposOperacao(Conexao, Usuario);
    });
}

// Only the flag changes; the login's row, rights and operation types stay where they are.
void DesativaUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    executarComUsuario(Conexao, QStringLiteral("Update CadUsua Set Ativo = 'N' Where Usuario = :PUsuario"), Usuario);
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

// Each entry is one piece of the statement. Code CodX, description Nome, table X and a blank
// filter give "select", "CodX as Marca,", "CodX as Codigo,", "Nome as Descricao", "from", "X". The
// aliases are what ListaCodigos looks up, so they must stay Codigo and Descricao.
QStringList SqlSelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro)
{
    QStringList sql;
    sql << QStringLiteral("select") << Codigo + QStringLiteral(" as Marca,") << Codigo + QStringLiteral(" as Codigo,");
    // TIPOLAN entries need their direction to be told apart: description "Tarifa" with TIPO 'D'
    // reads "Tarifa - DÉBITO", and a TIPO other than D or C is shown as stored. The table name is
    // matched without regard to case or outer blanks.
    if (Tabela.trimmed().compare(QLatin1String("TIPOLAN"), Qt::CaseInsensitive) == 0)
        sql << Descricao + QStringLiteral(" || ' - ' || ") << QStringLiteral("CASE ")
            << QStringLiteral("   WHEN TIPO = 'D' THEN 'DÉBITO' ") << QStringLiteral("   WHEN TIPO = 'C' THEN 'CRÉDITO' ")
            << QStringLiteral("ELSE TIPO") << QStringLiteral("END AS Descricao");
    else
        sql << Descricao + QStringLiteral(" as Descricao");
    sql << QStringLiteral("from") << Tabela;
    // Filtro is the bare condition, without the word Where.
    if (!Filtro.trimmed().isEmpty())
        sql << QStringLiteral("Where ") + Filtro;
    return sql;
}

// Accepts a query of whatever origin as long as its result has the columns CODIGO and DESCRICAO.
// The assignment below replaces the query's whole text instead of adding to it.
QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QStringList& Sql)
{
    QList<TItemCodigo> r;
    TSQLQuery q(Conexao);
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

// Each query renames its columns to Codigo and Nome, which lets the single loop at the end read
// them all. A new lookup has to use the same two aliases.
QList<TItemCodigo> Lookup(TSQLConnection* Conexao, TLookup Qual)
{
    QString sql;
    switch (Qual) {
    case TLookup::Vendedores:
        sql = QStringLiteral("Select CodVendedor As Codigo, Nome From Vendend Order By Nome");
        break;
    case TLookup::Filiais:
        sql = QStringLiteral("Select CodEmpresa As Codigo, NomeEmpresa As Nome From Filiais Order By CodEmpresa");
        break;
    case TLookup::Compradores:
        // The code is repeated inside the name: buyer 7 called ANA comes back as "ANA;7".
        sql = QStringLiteral("Select CodComprador As Codigo, Nome || ';' || CodComprador As Nome From Comprador "
                             "Order By CodComprador");
        break;
    case TLookup::PerfisCE:
        sql = QStringLiteral("Select CodPerfil As Codigo, Descricao As Nome From PerfilCE Order By Descricao");
        break;
    }
    QList<TItemCodigo> r;
    TSQLQuery q(Conexao);
    q.SQL() << sql;
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("NOME")).AsString().trimmed()});
    return r;
}

// Modo is "I" to insert, "A" to alter and "E" to delete. The row is read once and handed back in
// Linha, so the caller need not query again; a passed insertion has no row. Nothing sets Passou on
// success, so it keeps the default of TChecagemUsuario.
TChecagemUsuario FValidaUsuario(TSQLConnection* Conexao, const QString& Modo, const QString& Usuario)
{
    TChecagemUsuario r;
    // Drops the row as well, so a refused check never hands out data. Limpa asks the caller to
    // clear the login that was typed.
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
    // The name is compared exactly, so Usuario is expected in upper case. With no ADMIN row the
    // refusal is the "not found" one below.
    if (r.Linha && Usuario == QLatin1String("ADMIN") && alteraOuExclui)
        return recusa(QStringLiteral("Usuário ADMIN não pode ser alterado/excluido."), true);
    if (!r.Linha && Modo != QLatin1String("I"))
        return recusa(QStringLiteral("Usuário não encontrado."), true);
    return r;
}

// An empty password is refused even when Mantida is set. The comparison with other users runs only
// for a changed password and only where the installation demands exclusive ones; the order of the
// conditions keeps the costly SenhaRepetida for last.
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

// Erros belongs to the caller and must survive between calls. Starting from 0, three mismatches
// return Redigita and raise it to 1, 2 and 3; the fourth returns Recomeca and leaves it at 3. Only
// a match resets it here, so the caller has to zero it when starting again.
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
    return TReSenha::Recomeca;
}

bool FValorNegativo(const QString& Texto)
{
    return camposUsuario::NumeroDe(Texto) < 0;
}

// The first reason found is the one returned. The protected names come first because they need no
// query, and they are compared exactly, in upper case.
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

// Four conditions must hold together: alteration mode, an edited user who is ADMIN, MESTRE or a
// manager, a branch with the Movanta checkout set to 1, and a logged user who is ADMIN, MESTRE or
// a manager. Gerente speaks of the edited user, not of the logged one.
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
    // FilialDefinida has to be tested first, because the branch is dereferenced right after it.
    if (!sessao->FilialDefinida() || sessao->RetornaFilial()->GetUtilizamovantaCheckout() != 1)
        return false;
    if (superUsuario(ValoresLogin().UsuarioLogado.trimmed().toUpper()))
        return true;
    try {
        return sessao->RetornaUsuario()->GetGerente().trimmed() == QLatin1String("S");
    } catch (const std::exception&) {
        return false;  // nobody logged: no manager
    }
}

// An empty result means the routine may run. Informacao separates the two kinds of text: true when
// the parameter could not be read, false when the station is refused.
QString FRecusaEstacao(TSQLConnection* Conexao, bool& Informacao)
{
    Informacao = false;
    QString valor;
    try {
        const auto paraCad = TParametrosBO::getInstancia(Conexao)->BuscaParacad();
        // Without a parameter record the value is empty, which is not "S", so no restriction
        // applies.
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
    // The colon must come after index 1 so that a drive letter is not taken for a server:
    // "C:\dados\x.fdb" has it at 1 and is local, "servidor:/dados/x.fdb" at 8 and is remote. A
    // slash before the colon means it lies inside a path. With no colon the index is -1 and the
    // test fails too.
    const bool estacao = doisPontos > 1 && !banco.left(doisPontos).contains(QLatin1Char('/'));
    if (valor == QLatin1String("S") && estacao)
        return QStringLiteral("Impossível acionar esta rotina de uma estação.");
    return {};
}

QString FValidaSenhaNova(const QString& Nova)
{
    return Nova.trimmed().isEmpty() ? QStringLiteral("Nova Senha não pode ficar em Branco !!!") : QString();
}

// Blanks are trimmed only for the emptiness test; the comparison uses the text as typed, so "ABC "
// differs from "ABC". Limpa is set just for a mismatch, as a blank field has nothing to clear.
QString FValidaConfirmaSenha(const QString& Nova, const QString& Confirmacao, bool& Limpa)
{
    Limpa = false;
    if (Confirmacao.trimmed().isEmpty())
        return QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!");
    if (Confirmacao != Nova) {
        Limpa = true;
        return QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!");
    }
    return {};
}

void PGravaNovaSenha(TSQLConnection* Conexao, const QString& Usuario, const QString& Nova)
{
    // An unknown login is skipped without an error, so the caller gets no sign that nothing was
    // written.
    if (!ExisteUsuario(Conexao, Usuario))
        return;
    Conexao->ExecutarEmTransacao([&] {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("update CADUSUA set") << QStringLiteral("Senha = :PSenha")
                << QStringLiteral("where USUARIO = :PUsuario");
        // The hash is taken from the upper-cased password, so a typed one can match only if it is
        // upper-cased too before it is compared.
        q.ParamByName(QStringLiteral("PSenha")).SetAsString(senha::gerarHashSenha(Nova.toUpper()));
        q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
        q.ExecSQL();
    });
}

// Gathers the switches of the register in one read. A missing parameter record leaves its option
// off, which is why each pointer is tested before use.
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
    // The "KWF" fallback of Sistema() is not in this list, so a login without a code does not show
    // the status.
    c.ExibeStatusStowbay = QStringList{"KWA", "KWB", "KWC", "KWH", "ECF"}.contains(Sistema());
    c.Replicaveis = acessosUsuario::UsuariosReplicaveis(Conexao);
    QString codFilial;
    // Having no branch is accepted here: the code stays empty, the block below is skipped and
    // PreVenda keeps its default.
    try {
        codFilial = sessaoAtual::codigoFilial();
    } catch (const std::exception&) {
        codFilial.clear();
    }
    if (!codFilial.isEmpty()) {
        const auto paramecf = parametros->RetornaParamecf();
        c.PreVenda = TParamecf::GetUtilizapafecf(paramecf.get()) != QLatin1String("S") &&
                     parametros->RetornaParaDivEmp(codFilial, QStringLiteral("UTILIZADAV"))->GetCampoInteger() == 1;
    }
    return c;
}

// Flags {true, false, true, false, true} give "1/3/C". Without the cost price the slash stays at
// the end, as in "1/3/". A list shorter than five is accepted and its missing prices count as
// unchecked.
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

// Looks for each mark anywhere in the text, so order and slashes do not matter: "1/3/C" gives back
// the flags true, false, true, false, true. This works only while each mark is a single character.
// The result has five entries even for an empty text.
QList<bool> PrecosDoTexto(const QString& Texto)
{
    return {Texto.contains(QLatin1Char('1')), Texto.contains(QLatin1Char('2')), Texto.contains(QLatin1Char('3')),
            Texto.contains(QLatin1Char('4')), Texto.contains(QLatin1Char('C'))};
}

// Trims each entry as well: " A/ /B/" gives "A" and "B".
QStringList CodigosDaLista(const QString& Lista)
{
    QStringList r;
    for (const QString& c : Lista.split(QLatin1Char('/')))
        if (!c.trimmed().isEmpty())
            r << c.trimmed();
    return r;
}

// A code must not contain "/", or CodigosDaLista would split it in two when reading the text back.
// No slash is added at the end.
QString ListaDosCodigos(const QStringList& Codigos)
{
    return Codigos.join(QLatin1Char('/'));
}

}  // namespace cadastroUsuarios
