#include "access/acessos_usuario.h"

#include "access/niveis_acesso_menu.h"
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

QString semEComercial(QString Texto)
{
    return Texto.remove(QLatin1Char('&'));
}

void executarSql(TSQLConnection* Conexao, const QString& Sql, const QList<QPair<QString, QVariant>>& Parametros)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Parametros) {
        if (valor.typeId() == QMetaType::Int)
            q.ParamByName(nome).SetAsInteger(valor.toInt());
        else
            q.ParamByName(nome).SetAsString(valor.toString());
    }
    q.ExecSQL();
}

// ACESSOMODULO of (Usuario, Sistema) takes Tipo: updated when the row
// exists, else inserted.
void gravaTipoModulo(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema, int Tipo)
{
    TSQLQuery conta(Conexao);
    conta.SQL() << QStringLiteral("Select Count(*) As Qtd From AcessoModulo Where SistemaC = :Sistemac "
                                  "And Usuario = :Usuario");
    conta.ParamByName(QStringLiteral("Sistemac")).SetAsString(Sistema);
    conta.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    conta.Open();
    const bool existe = conta.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    conta.Close();
    if (existe)
        executarSql(Conexao,
                    QStringLiteral("Update AcessoModulo Set TipoAcesso = :TipoAcesso Where Usuario = :Usuario "
                                   "And SistemaC = :Sistemac"),
                    {{QStringLiteral("TipoAcesso"), Tipo},
                     {QStringLiteral("Usuario"), Usuario},
                     {QStringLiteral("Sistemac"), Sistema}});
    else
        executarSql(Conexao,
                    QStringLiteral("Insert Into AcessoModulo (Usuario, SistemaC, TipoAcesso) "
                                   "Values (:PUsuario, :PSistemaC, :PTipoAcesso)"),
                    {{QStringLiteral("PUsuario"), Usuario},
                     {QStringLiteral("PSistemaC"), Sistema},
                     {QStringLiteral("PTipoAcesso"), Tipo}});
}

void excluiAcessosSistema(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    executarSql(Conexao,
                QStringLiteral("Delete From Acessos Where Acessos.Usuario = :PUsuario "
                               " And Acessos.SisteMac =:PSisteMac "),
                {{QStringLiteral("PUsuario"), Usuario}, {QStringLiteral("PSisteMac"), Sistema}});
}

void excluiModulo(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    executarSql(Conexao,
                QStringLiteral("Delete From AcessoModulo Where Usuario = :PUsuario And SistemaC = :PSistema"),
                {{QStringLiteral("PUsuario"), Usuario}, {QStringLiteral("PSistema"), Sistema}});
}

void insereAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema, const QString& Opcao,
                  const QString& Nivel, const QString& Extenso)
{
    executarSql(Conexao,
                QStringLiteral("Insert Into Acessos (Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso)"
                               " Values (:PUsuario, :PSistemaC, :POpcaoMenu, :PNivelAcess, :PExtenso)"),
                {{QStringLiteral("PUsuario"), Usuario},
                 {QStringLiteral("PSistemaC"), Sistema},
                 {QStringLiteral("POpcaoMenu"), Opcao},
                 {QStringLiteral("PNivelAcess"), Nivel},
                 {QStringLiteral("PExtenso"), Extenso.left(60)}});
}

// The client-register row: level "4" on the rows of that path, or a new row.
void gravaNaoAlteraCliente(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    TSQLQuery conta(Conexao);
    conta.SQL() << QStringLiteral("Select Count(*) As Qtd From Acessos Where Usuario = :PUsuario "
                                  "And Extenso = :PExtenso");
    conta.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    conta.ParamByName(QStringLiteral("PExtenso")).SetAsString(QLatin1String(ExtensoClientes));
    conta.Open();
    const bool existe = conta.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    conta.Close();
    if (!existe)
        insereAcesso(Conexao, Usuario, Sistema, QStringLiteral("CLIENTE"), QStringLiteral("4"),
                     QLatin1String(ExtensoClientes));
    else
        executarSql(Conexao,
                    QStringLiteral("Update Acessos Set NivelAcess = :PNivelAcess Where Usuario = :PUsuario "
                                   "And SistemaC = :PSistemaC And Extenso = :PExtenso"),
                    {{QStringLiteral("PNivelAcess"), QStringLiteral("4")},
                     {QStringLiteral("PUsuario"), Usuario},
                     {QStringLiteral("PSistemaC"), Sistema},
                     {QStringLiteral("PExtenso"), QLatin1String(ExtensoClientes)}});
}

void replicaPara(TSQLConnection* Conexao, const TGravacaoAcessos& Dados, const QString& Destino)
{
    executarSql(Conexao, QStringLiteral("Update CadUsua Set Alfa = :PALfa Where Usuario = :PUsuario"),
                {{QStringLiteral("PALfa"), Dados.Alfa}, {QStringLiteral("PUsuario"), Destino}});
    struct Linha {
        QString Opcao, Nivel, Extenso, Sistema;
    };
    QList<Linha> linhas;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select * From Acessos Where Usuario = :PUsuario And SistemaC = :PSistemac");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Dados.Usuario);
    q.ParamByName(QStringLiteral("PSistemac")).SetAsString(Dados.Sistema);
    q.Open();
    for (; !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                       q.FieldByName(QStringLiteral("NIVELACESS")).AsString(),
                       q.FieldByName(QStringLiteral("EXTENSO")).AsString(),
                       q.FieldByName(QStringLiteral("SISTEMAC")).AsString()});
    q.Close();
    excluiAcessosSistema(Conexao, Destino, Dados.Sistema);
    for (const Linha& l : linhas)
        insereAcesso(Conexao, Destino, l.Sistema, l.Opcao, l.Nivel, l.Extenso);
    gravaTipoModulo(Conexao, Destino, Dados.Sistema, Dados.Tipo);
}

// The stored levels of the user for the system, by option.
QHash<QString, int> niveisGravados(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema)
{
    QHash<QString, int> niveis;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select OpcaoMenu, NivelAcess From Acessos Where SistemaC = :PSistemaC "
                              "And Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const TField& nivel = q.FieldByName(QStringLiteral("NIVELACESS"));
        const QString opcao = q.FieldByName(QStringLiteral("OPCAOMENU")).AsString().trimmed().toUpper();
        if (niveis.contains(opcao))
            continue;  // the first row of an option counts
        if (nivel.IsNull())
            niveis.insert(opcao, 0);
        else if (nivel.AsString().trimmed().isEmpty())
            niveis.insert(opcao, 1);
        else
            niveis.insert(opcao, nivel.AsString().trimmed().toInt());
    }
    return niveis;
}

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
    TSQLQuery alfa(Conexao);
    alfa.SQL() << QStringLiteral("Select Alfa From CadUsua Where Usuario = :PUsuario");
    alfa.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    alfa.Open();
    const bool marcador = !alfa.IsEmpty() && alfa.FieldByName(QStringLiteral("ALFA")).AsString().trimmed()
                                                 == QLatin1String(TNiveisAcessoMenu::MarcadorAcessoTotal);
    alfa.Close();

    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select TipoAcesso From AcessoModulo Where SistemaC = :PSistemaC "
                              "And Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return marcador ? AcessoTotal : AcessoPersonalizado;
    const TField& tipo = q.FieldByName(QStringLiteral("TIPOACESSO"));
    const int valor = tipo.IsNull() ? 0 : tipo.AsInteger();
    if (valor != 0)
        return valor;
    if (Usuario.trimmed().isEmpty())
        return AcessoTotal;
    return marcador ? AcessoTotal : AcessoTotalModulo;
}

QList<TLinhaAcesso> MontaLinhas(IItemMenuAcesso* Raiz, TSQLConnection* Conexao, const QString& Usuario,
                                const QString& Sistema, bool TotalModulo)
{
    QList<TLinhaAcesso> linhas;
    if (!Raiz)
        return linhas;
    const QHash<QString, int> niveis =
        TotalModulo ? QHash<QString, int>() : niveisGravados(Conexao, Usuario, Sistema);
    percorreMenu(Raiz, QString(), niveis, TotalModulo, linhas);
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TLinhaAcesso& a, const TLinhaAcesso& b) { return a.Extenso < b.Extenso; });
    return linhas;
}

bool TemAcessoClientes(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Count(*) As Qtd From Acessos Where Usuario = :PUsuario "
                              "And (Extenso = :PExtenso1 Or Extenso = :PExtenso2)");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PExtenso1")).SetAsString(QLatin1String(ExtensoClientes));
    q.ParamByName(QStringLiteral("PExtenso2")).SetAsString(QStringLiteral("Cadastro ->Clientes ->Clientes"));
    q.Open();
    return q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
}

void GravaAcessos(TSQLConnection* Conexao, const TGravacaoAcessos& Dados)
{
    const QString& u = Dados.Usuario;
    const QString& s = Dados.Sistema;
    PIniciaTransacao(Conexao, 1);
    try {
        gravaTipoModulo(Conexao, u, s, Dados.Tipo);
        if (Dados.Importar) {
            excluiModulo(Conexao, u, s);
            excluiAcessosSistema(Conexao, u, s);
            executarSql(Conexao,
                        QStringLiteral("Insert Into AcessoModulo (Usuario, SistemaC, TipoAcesso) "
                                       "Values (:PUsuario, :PSistemaC, :PTipoAcesso)"),
                        {{QStringLiteral("PUsuario"), u},
                         {QStringLiteral("PSistemaC"), s},
                         {QStringLiteral("PTipoAcesso"), Dados.TipoOrigem}});
        }
        excluiAcessosSistema(Conexao, u, s);
        if (Dados.Tipo == AcessoPersonalizado) {
            for (const TLinhaAcesso& l : Dados.Linhas) {
                const QString nivel = l.Nivel();
                if (!nivel.isEmpty())
                    insereAcesso(Conexao, u, s, l.OpcaoMenu.toUpper(), nivel, l.Extenso);
            }
            if (Dados.NaoAlteraCliente)
                gravaNaoAlteraCliente(Conexao, u, s);
        }
        for (const QString& destino : Dados.Replicar)
            replicaPara(Conexao, Dados, destino);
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
    executarSql(Conexao, QStringLiteral("Delete From Acessos Where Acessos.Usuario = :PUsuario "),
                {{QStringLiteral("PUsuario"), Usuario}});
}

void ImportaPermissoes(TSQLConnection* Conexao, const QString& Destino, const QString& Origem,
                       const QString& Sistema)
{
    const bool todos = Sistema.isEmpty();
    const QString escopo = todos ? QString() : QStringLiteral(" And SistemaC = :PSistema");
    auto parametros = [&](const QString& Usuario) {
        QList<QPair<QString, QVariant>> p{{QStringLiteral("PUsuario"), Usuario}};
        if (!todos)
            p.append({QStringLiteral("PSistema"), Sistema});
        return p;
    };
    PIniciaTransacao(Conexao, 1);
    try {
        executarSql(Conexao, QStringLiteral("Delete From Acessos Where Usuario = :PUsuario") + escopo,
                    parametros(Destino));
        executarSql(Conexao, QStringLiteral("Delete From AcessoModulo Where Usuario = :PUsuario") + escopo,
                    parametros(Destino));
        executarSql(Conexao,
                    QStringLiteral("Insert Into Acessos (Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso) "
                                   "Select Cast(:PDestino As VarChar(10)), SistemaC, OpcaoMenu, NivelAcess, Extenso "
                                   "From Acessos Where Usuario = :PUsuario")
                        + escopo,
                    parametros(Origem) << qMakePair(QStringLiteral("PDestino"), QVariant(Destino)));
        executarSql(Conexao,
                    QStringLiteral("Insert Into AcessoModulo (Usuario, SistemaC, TipoAcesso) "
                                   "Select Cast(:PDestino As VarChar(10)), SistemaC, TipoAcesso "
                                   "From AcessoModulo Where Usuario = :PUsuario")
                        + escopo,
                    parametros(Origem) << qMakePair(QStringLiteral("PDestino"), QVariant(Destino)));
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(kErroGravarAcessos + MensagemDe(e));
    }
}

QStringList UsuariosReplicaveis(TSQLConnection* Conexao)
{
    QStringList r;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Usuario From CadUsua Where CadUsua.Ativo = 'S' And Usuario <> 'ADMIN' "
                              "And Usuario <> 'MESTRE' Order By Usuario");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
    return r;
}

QList<TLinhaRelatorio> LinhasRelatorio(TSQLConnection* Conexao)
{
    QList<TLinhaRelatorio> r;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso From Acessos");
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("USUARIO")).AsString(),
                  q.FieldByName(QStringLiteral("SISTEMAC")).AsString(),
                  q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                  q.FieldByName(QStringLiteral("NIVELACESS")).AsString(),
                  q.FieldByName(QStringLiteral("EXTENSO")).AsString()});
    return r;
}

QList<TCampoRelatorio> MontaRelatorio(const QList<TLinhaRelatorio>& Linhas)
{
    QList<TCampoRelatorio> r;
    QString usuario, sistema;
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
    if (!Usuario.isEmpty() && !TemAcessoClientes(Conexao, Usuario)) {
        for (auto& l : linhas)
            if (l.Extenso == QLatin1String(ExtensoClientes))
                l = TLinhaAcesso{l.Extenso, l.OpcaoMenu};
    }
    return linhas;
}

void AlternaNivel(TLinhaAcesso& Linha, int Coluna)
{
    bool* flags[] = {&Linha.SemAcesso, &Linha.Consulta, &Linha.NaoExclui, &Linha.AcessoTotal};
    if (Coluna < 1 || Coluna > 4)
        return;
    const bool novo = !*flags[Coluna - 1];
    for (bool* f : flags)
        *f = false;
    *flags[Coluna - 1] = novo;
}

void DefineNivel(TLinhaAcesso& Linha, int Nivel)
{
    Linha.SemAcesso = Nivel == 0;
    Linha.Consulta = Nivel == 1;
    Linha.NaoExclui = Nivel == 2;
    Linha.AcessoTotal = Nivel == 3;
}

void DefineNaoAlteraCliente(TLinhaAcesso& Linha, bool NaoAltera)
{
    Linha = TLinhaAcesso{Linha.Extenso, Linha.OpcaoMenu};
    Linha.Consulta = !NaoAltera;
}

}  // namespace acessosUsuario
