/*
 * Keeps a user's menu rights in two layers: an access type per system in ACESSOMODULO and, for the
 * custom type, one level per menu option in ACESSOS. The grid functions walk the menu, match it
 * with the stored levels and return rows whose flags are then edited in memory only. Saving turns
 * the flags back into levels and rewrites the rows of that system in one transaction, together
 * with the copies for other users. An option without a stored row reads as no access, so "no
 * access" is never written.
 */
#include "access/cadastro_usuarios/acessos_usuario.h"

#include "access/menu/niveis_acesso_menu.h"
#include "access/usuarios/acessomodulo_dao.h"
#include "access/usuarios/acessos_dao.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/conexao/transacoes.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QHash>
#include <algorithm>

namespace acessosUsuario {

namespace {

const QString kErroGravarAcessos = QStringLiteral("Erro ao gravar os Acessos.\rMotivo: ");

// The "&" only marks the underlined letter of a caption; without it the path stays the same
// whichever letter is chosen. Texto is a copy, so the caller's string is untouched.
QString semEComercial(QString Texto)
{
    return Texto.remove(QLatin1Char('&'));
}

// ACESSOMODULO of (Usuario, Sistema) takes Tipo: updated when the row
// exists, else inserted.
void gravaTipoModulo(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema, int Tipo)
{
    TAcessomoduloDao dao(Conexao);
    if (dao.Existe(Usuario, Sistema))
        dao.AtualizaTipo(Usuario, Sistema, Tipo);
    else
        dao.Inclui(Usuario, Sistema, Tipo);
}

void excluiAcessosSistema(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    TAcessosDao(Conexao).ExcluiDoSistema(Usuario, Sistema);
}

void excluiModulo(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    TAcessomoduloDao(Conexao).Exclui(Usuario, Sistema);
}

void insereAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema, const QString& Opcao,
                  const QString& Nivel, const QString& Extenso)
{
    // Paths are stored cut to 60 characters. The grid is not affected, because niveisGravados
    // finds levels by option name and not by path.
    TAcessosDao(Conexao).Inclui(Usuario, Sistema, Opcao, Nivel, Extenso.left(60));
}

// The client-register row: level "4" on the rows of that path, or a new row.
void gravaNaoAlteraCliente(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    const bool existe = TAcessosDao(Conexao).ExisteExtenso(Usuario, QLatin1String(ExtensoClientes));
    if (!existe)
        insereAcesso(Conexao, Usuario, Sistema, QStringLiteral("CLIENTE"), QStringLiteral("4"),
                     QLatin1String(ExtensoClientes));
    else
        TAcessosDao(Conexao).AtualizaNivelExtenso(Usuario, Sistema, QLatin1String(ExtensoClientes),
                                                  QStringLiteral("4"));
}

// Copies what is stored, not Dados.Linhas, so the source user's own rows must already be written
// in the same transaction. The client row with level "4" is copied along with the others.
void replicaPara(TSQLConnection* Conexao, const TGravacaoAcessos& Dados, const QString& Destino)
{
    TCadusuaDao(Conexao).GravaAlfa(Destino, Dados.Alfa);
    struct Linha {
        QString Opcao, Nivel, Extenso, Sistema;
    };
    // The source rows are held in memory before the deletion below, so nothing is lost even if
    // Destino is the source user.
    QList<Linha> linhas;
    for (const TAcessosDao::TLinha& l : TAcessosDao(Conexao).DoSistema(Dados.Usuario, Dados.Sistema))
        linhas.append({l.OpcaoMenu, l.Nivel, l.Extenso, l.Sistema});
    excluiAcessosSistema(Conexao, Destino, Dados.Sistema);
    for (const Linha& l : linhas)
        insereAcesso(Conexao, Destino, l.Sistema, l.Opcao, l.Nivel, l.Extenso);
    gravaTipoModulo(Conexao, Destino, Dados.Sistema, Dados.Tipo);
}

// The stored levels of the user for the system, by option.
QHash<QString, int> niveisGravados(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    QHash<QString, int> niveis;
    for (const TAcessosDao::TNivel& n : TAcessosDao(Conexao).NiveisDoSistema(Usuario, Sistema)) {
        const QString opcao = n.OpcaoMenu.trimmed().toUpper();
        if (niveis.contains(opcao))
            continue;  // the first row of an option counts
        // Null and blank differ: a null level means no access (0), a blank one consultation (1).
        // Other text is read as a number, and text that is not a number gives 0.
        if (!n.Nivel)
            niveis.insert(opcao, 0);
        else if (n.Nivel->trimmed().isEmpty())
            niveis.insert(opcao, 1);
        else
            niveis.insert(opcao, n.Nivel->trimmed().toInt());
    }
    return niveis;
}

// Goes down the menu depth first, and only leaves produce rows. The path grows with each submenu:
// "Cadastros ->", then "Cadastros ->Clientes ->", and the leaf "Clientes" completes the text of
// ExtensoClientes. A skipped item that has children takes them all with it.
void percorreMenu(IItemMenuAcesso* Pai, const QString& Caminho, const QHash<QString, int>& Niveis, bool TotalModulo,
                  QList<TLinhaAcesso>& Linhas)
{
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        const QString caption = item->Caption();
        // Separators, the exit item (whatever letter its caption underlines)
        // and the pre-sale item get no rights of their own.
        if (caption == QLatin1String("-") || semEComercial(caption) == QLatin1String("Sair")
            || item->Hint() == QLatin1String("DAV"))
            continue;
        if (item->Count() > 0) {
            percorreMenu(item, Caminho + semEComercial(caption) + QStringLiteral(" ->"), Niveis, TotalModulo, Linhas);
            continue;
        }
        TLinhaAcesso l;
        l.Extenso = Caminho + semEComercial(caption);
        l.OpcaoMenu = item->Name().toUpper();
        if (TotalModulo) {
            l.AcessoTotal = true;
        } else {
            // An option with no stored row gets 0, hence "Sem Acesso". Level 4 matches no case and
            // leaves the row without flags, so Nivel() is empty and a save writes nothing for it
            // from the grid.
            switch (Niveis.value(l.OpcaoMenu, 0)) {
            case 0: l.SemAcesso = true; break;
            case 1: l.Consulta = true; break;
            case 2: l.NaoExclui = true; break;
            case 3: l.AcessoTotal = true; break;
            default: break;
            }
        }
        Linhas.append(l);
    }
}

}  // namespace

// Tests the strongest right first. "Sem Acesso" and a row without flags both give an empty level;
// neither is stored, so both are shown as "Sem Acesso" when read again.
QString TLinhaAcesso::Nivel() const
{
    if (AcessoTotal)
        return QStringLiteral("3");
    if (NaoExclui)
        return QStringLiteral("2");
    if (Consulta)
        return QStringLiteral("1");
    return {};
}

int FTipoAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    const std::optional<QString> alfa = TCadusuaDao(Conexao).Alfa(Usuario);
    const bool marcador = alfa && alfa->trimmed() == QLatin1String(TNiveisAcessoMenu::MarcadorAcessoTotal);

    const std::optional<int> tipo = TAcessomoduloDao(Conexao).Tipo(Usuario, Sistema);
    // A user with total access keeps no ACESSOMODULO row, since GravaAcessos deletes it, so here
    // the marker alone tells total from custom.
    if (!tipo)
        return marcador ? AcessoTotal : AcessoPersonalizado;
    const int valor = *tipo;
    if (valor != 0)
        return valor;
    // A stored 0 does not settle the matter: a blank login counts as total, and for others the
    // marker decides. Type 0 without the marker gives AcessoTotalModulo.
    if (Usuario.trimmed().isEmpty())
        return AcessoTotal;
    return marcador ? AcessoTotal : AcessoTotalModulo;
}

// A null Raiz gives an empty list. With TotalModulo the stored levels are not even read, as each
// row gets total access anyway.
QList<TLinhaAcesso> MontaLinhas(IItemMenuAcesso* Raiz, TSQLConnection* Conexao, const QString& Usuario,
                                const QString& Sistema, bool TotalModulo)
{
    QList<TLinhaAcesso> linhas;
    if (!Raiz)
        return linhas;
    const QHash<QString, int> niveis =
        TotalModulo ? QHash<QString, int>() : niveisGravados(Conexao, Usuario, Sistema);
    percorreMenu(Raiz, QString(), niveis, TotalModulo, linhas);
    // The stable sort keeps items with the same path in menu order, so the grid does not shuffle
    // between calls.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TLinhaAcesso& a, const TLinhaAcesso& b) { return a.Extenso < b.Extenso; });
    return linhas;
}

bool TemAcessoClientes(TSQLConnection* Conexao, const QString& Usuario)
{
    return TAcessosDao(Conexao).ExisteAlgumExtenso(Usuario, QLatin1String(ExtensoClientes),
                                                   QStringLiteral("Cadastro ->Clientes ->Clientes"));
}

// The order of the steps matters. The user's own rows come first because replicaPara reads them
// back from the table, and the clean-up for total access comes last. Alfa is written only for the
// users in Replicar; the user's own marker is not touched here.
void GravaAcessos(TSQLConnection* Conexao, const TGravacaoAcessos& Dados)
{
    const QString& u = Dados.Usuario;
    const QString& s = Dados.Sistema;
    PIniciaTransacao(Conexao, 1);
    try {
        gravaTipoModulo(Conexao, u, s, Dados.Tipo);
        // The type just written gives way to that of the source user. The steps below still go by
        // Dados.Tipo, so that value decides whether grid rows are stored and what the replicas
        // receive.
        if (Dados.Importar) {
            excluiModulo(Conexao, u, s);
            excluiAcessosSistema(Conexao, u, s);
            TAcessomoduloDao(Conexao).Inclui(u, s, Dados.TipoOrigem);
        }
        // Runs for each type: the custom type starts from an empty set and cannot double a row,
        // and the other types end with no level rows.
        excluiAcessosSistema(Conexao, u, s);
        if (Dados.Tipo == AcessoPersonalizado) {
            for (const TLinhaAcesso& l : Dados.Linhas) {
                const QString nivel = l.Nivel();
                if (!nivel.isEmpty())
                    insereAcesso(Conexao, u, s, l.OpcaoMenu.toUpper(), nivel, l.Extenso);
            }
            // Must follow the grid rows: if one of them already stored the client path, its level
            // is changed to "4"; otherwise a new row is added.
            if (Dados.NaoAlteraCliente)
                gravaNaoAlteraCliente(Conexao, u, s);
        }
        for (const QString& destino : Dados.Replicar)
            replicaPara(Conexao, Dados, destino);
        // Total access is recorded by the absence of rows, and FTipoAcesso then relies on the
        // marker. The replicas keep their ACESSOMODULO row with 0, which together with a copied
        // marker also reads as total.
        if (Dados.Tipo == AcessoTotal) {
            excluiAcessosSistema(Conexao, u, s);
            excluiModulo(Conexao, u, s);
        }
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(kErroGravarAcessos + MensagemDe(e));
    }
}

void ExcluiAcessos(TSQLConnection* Conexao, const QString& Usuario)
{
    TAcessosDao(Conexao).ExcluiDoUsuario(Usuario);
}

// Destino and Origem must be different logins: the target's rows are deleted before the copy, so
// with equal ones there would be nothing left to copy.
void ImportaPermissoes(TSQLConnection* Conexao, const QString& Destino, const QString& Origem,
                       const QString& Sistema)
{
    PIniciaTransacao(Conexao, 1);
    try {
        TAcessosDao acessos(Conexao);
        TAcessomoduloDao modulos(Conexao);
        acessos.ExcluiParaImportar(Destino, Sistema);
        modulos.ExcluiParaImportar(Destino, Sistema);
        acessos.CopiaDoUsuario(Destino, Origem, Sistema);
        modulos.CopiaDoUsuario(Destino, Origem, Sistema);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(kErroGravarAcessos + MensagemDe(e));
    }
}

QStringList UsuariosReplicaveis(TSQLConnection* Conexao)
{
    QStringList r;
    for (const QString& u : TCadusuaDao(Conexao).UsuariosAtivosComuns())
        r << u.trimmed();
    return r;
}

QList<TLinhaRelatorio> LinhasRelatorio(TSQLConnection* Conexao)
{
    QList<TLinhaRelatorio> r;
    for (const TAcessosDao::TLinha& l : TAcessosDao(Conexao).Todas())
        r.append({l.Usuario, l.Sistema, l.OpcaoMenu, l.Nivel, l.Extenso});
    return r;
}

// Compares each line only with the one before, so the lines must come grouped by user and system
// or the headings repeat. Two lines of the same user and system give eight texts: two for the
// heading and three for each line.
QList<TCampoRelatorio> MontaRelatorio(const QList<TLinhaRelatorio>& Linhas)
{
    QList<TCampoRelatorio> r;
    QString usuario, sistema;
    // Needed for a first line with an empty user, which would equal the initial value of usuario
    // and lose its heading.
    bool primeira = true;
    for (const TLinhaRelatorio& l : Linhas) {
        if (primeira || l.Usuario != usuario) {
            r.append({0, l.Usuario, false});
            r.append({13, l.SistemaC, false});
        } else if (l.SistemaC != sistema) {
            r.append({13, l.SistemaC, false});
        }
        primeira = false;
        usuario = l.Usuario;
        sistema = l.SistemaC;
        r.append({23, l.OpcaoMenu, false});
        r.append({38, l.NivelAcess, false});
        r.append({48, l.Extenso, true});
    }
    return r;
}

QList<TLinhaAcesso> LinhasDoUsuario(IItemMenuAcesso* Raiz, TSQLConnection* Conexao, const QString& Usuario,
                                    const QString& Sistema, bool TotalModulo)
{
    QList<TLinhaAcesso> linhas = MontaLinhas(Raiz, Conexao, Usuario, Sistema, TotalModulo);
    // Without this the missing row would show as "Sem Acesso". The flags are cleared under
    // TotalModulo too. An empty login, with no stored rights to look up, keeps the rows as built.
    if (!Usuario.isEmpty() && !TemAcessoClientes(Conexao, Usuario)) {
        for (auto& l : linhas)
            if (l.Extenso == QLatin1String(ExtensoClientes))
                l = TLinhaAcesso{l.Extenso, l.OpcaoMenu};
    }
    return linhas;
}

void AlternaNivel(TLinhaAcesso& Linha, int Coluna)
{
    // The order of the pointers is the order of the grid columns, so column 1 is index 0. A column
    // outside 1 to 4 leaves the row unchanged.
    bool* flags[] = {&Linha.SemAcesso, &Linha.Consulta, &Linha.NaoExclui, &Linha.AcessoTotal};
    if (Coluna < 1 || Coluna > 4)
        return;
    // Has to be worked out before the flags are cleared; afterwards it would come out true each
    // time and a second click could not remove the level. On a row with Consulta set, column 2
    // leaves no flag.
    const bool novo = !*flags[Coluna - 1];
    for (bool* f : flags)
        *f = false;
    *flags[Coluna - 1] = novo;
}

// A level outside 0 to 3 matches none of the tests and clears all four flags.
void DefineNivel(TLinhaAcesso& Linha, int Nivel)
{
    Linha.SemAcesso = Nivel == 0;
    Linha.Consulta = Nivel == 1;
    Linha.NaoExclui = Nivel == 2;
    Linha.AcessoTotal = Nivel == 3;
}

// Rebuilding the row from its path and name drops whatever flags it had. While NaoAltera is set
// the row writes no level itself; GravaAcessos adds the "4" when NaoAlteraCliente is set in the
// data it saves.
void DefineNaoAlteraCliente(TLinhaAcesso& Linha, bool NaoAltera)
{
    Linha = TLinhaAcesso{Linha.Extenso, Linha.OpcaoMenu};
    Linha.Consulta = !NaoAltera;
}

}  // namespace acessosUsuario
