/*
 * Turns a user's rights into enabled menu items and into a level for each form those items name.
 * PCarregaOpcoes starts the walk, PHabilitaMenu goes through the menu depth first, NivelItem gives
 * the level of a leaf and registraForms records it in TabelaAcessos and the session. The
 * total-access answer and the ACESSOS rows are kept in members, so the walk does not query them
 * again for each item. The rows stay until CarregaAcessos is called again, while the total-access
 * answer is renewed by each PCarregaOpcoes.
 */
#include "access/niveis_acesso_menu.h"

#include "access/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/tabela_acessos.h"

namespace {

// The separator keeps the pairs apart: without it user "AB" with option "C" and user "A" with
// option "BC" would share one key.
QString chaveAcesso(const QString& Usuario, const QString& Opcao)
{
    return Usuario + QChar(u'\x1') + Opcao;
}

const QLatin1String HintSair("Sair");

}  // namespace

TNiveisAcessoMenu::TNiveisAcessoMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& CodEmpresa,
                                     const QString& Sistema)
    : conexao_(Conexao), usuario_(Usuario), codEmpresa_(CodEmpresa), sistema_(Sistema)
{
}

// Loads the rows of all users of the system, which is why the key holds the user too. The old rows
// are dropped once the query has opened, and for a repeated user and option the first row read
// wins.
void TNiveisAcessoMenu::CarregaAcessos()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("select * from Acessos where SistemaC = :PSistema");
    q.ParamByName(QStringLiteral("PSistema")).SetAsString(sistema_);
    q.Open();
    acessos_.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString k = chaveAcesso(q.FieldByName(QStringLiteral("USUARIO")).AsString(),
                                q.FieldByName(QStringLiteral("OPCAOMENU")).AsString());
        if (!acessos_.contains(k))
            acessos_.insert(k, q.FieldByName(QStringLiteral("NIVELACESS")).AsString());
    }
    acessosCarregados_ = true;
}

int TNiveisAcessoMenu::FTipoAcessoModulo()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Coalesce(TipoAcesso,0) as TipoAcesso From AcessoModulo Where SistemaC =:PSistemaC ")
            << QStringLiteral("And Usuario  =:PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(sistema_);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(usuario_);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TIPOACESSO")).AsInteger();
}

bool TNiveisAcessoMenu::FFilialUsaCheckout()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(FILIAIS.UTILIZAMOVANTACHECKOUT,0) AS UTILIZAMOVANTACHECKOUT   FROM FILIAIS")
            << QStringLiteral("WHERE FILIAIS.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa_);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("UTILIZAMOVANTACHECKOUT")).AsInteger() == 1;
}

bool TNiveisAcessoMenu::FAcessoTotal()
{
    // These two names are compared exactly, letter case included, and need no query. The queries
    // below run from the user's own row to the module type, stopping at the first that grants
    // access.
    if (usuario_ == QLatin1String("MESTRE") || usuario_ == QLatin1String("ADMIN"))
        return true;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = :USUARIO");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario_);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ALFA")).AsString() == QLatin1String(MarcadorAcessoTotal))
        return true;
    return FTipoAcessoModulo() == 1;
}

bool TNiveisAcessoMenu::acessoTotal()
{
    // Asked once per walk: the user's rights do not change while it runs.
    if (acessoTotal_ < 0)
        acessoTotal_ = FAcessoTotal() ? 1 : 0;
    return acessoTotal_ == 1;
}

// Total access answers before ACESSOS is looked at, so such a user needs no rows there. The rows
// are loaded on first use if CarregaAcessos has not run yet.
QString TNiveisAcessoMenu::NivelItem(const QString& NomeItem)
{
    if (acessoTotal())
        return QStringLiteral("3");
    if (!acessosCarregados_)
        CarregaAcessos();
    const QString opcao = NomeItem.toUpper();
    auto nivel = acessos_.constFind(chaveAcesso(usuario_, opcao));
    // DAV is tried just when PREVENDA has no row; a PREVENDA row with level "0" stands and keeps
    // the item disabled.
    if (nivel == acessos_.constEnd() && opcao == QLatin1String("PREVENDA"))
        nivel = acessos_.constFind(chaveAcesso(usuario_, QStringLiteral("DAV")));
    if (nivel == acessos_.constEnd())
        return QString();
    // Only the first character counts: "25" gives "2", and an empty value stays blank.
    return nivel->left(1);
}

void TNiveisAcessoMenu::registraForms(const QString& Hint, const QString& Nivel)
{
    if (Hint == HintSair)
        return;
    QString lista = Hint;
    // The branch is queried for this one hint alone, since && stops at any other. The replacement
    // is a single name, so it takes the path of the last name below.
    if (Hint.toUpper() == QLatin1String("FCADOPER") && FFilialUsaCheckout())
        lista = QStringLiteral("frmCadastroOperadores");
    TSessao* sessao = TSessao::getInstancia();
    QStringList nomes = lista.split(QLatin1Char(';'));
    // For "frmA;frmB" FRMA is left in nomes and FRMB becomes ultimo. With a trailing ";" ultimo is
    // empty and all real names are in nomes.
    const QString ultimo = nomes.takeLast().toUpper();
    // Every name before a ";" is recorded again, so the session keeps the
    // latest level (the table's first row still wins on reading).
    for (const QString& n : nomes) {
        const QString form = n.toUpper();
        if (form.isEmpty())
            continue;
        TabelaAcessos().Adicionar(form, Nivel);
        sessao->DefineNivelAcesso(Nivel, form);
    }
    // The last name, often the only one, is recorded once: a form already in the table keeps the
    // level it got first, in the session as well.
    if (!ultimo.isEmpty() && !TabelaAcessos().Existe(ultimo)) {
        TabelaAcessos().Adicionar(ultimo, Nivel);
        sessao->DefineNivelAcesso(Nivel, ultimo);
    }
}

void TNiveisAcessoMenu::PCarregaOpcoes(IItemMenuAcesso* Raiz)
{
    TSessao::getInstancia()->LimpaNiveisAcesso();
    // Forgets the cached answer, so a walk for changed rights asks the database again.
    acessoTotal_ = -1;
    if (PHabilitaMenu(Raiz))
        Raiz->SetEnabled(true);
}

// Each item starts disabled and is enabled by its own level or by something enabled below it. For
// a submenu the level of its own name is not consulted. A faulty item throws out of the whole
// recursion, leaving the items after it untouched.
bool TNiveisAcessoMenu::PHabilitaMenu(IItemMenuAcesso* Pai)
{
    bool habilitou = false;
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        item->SetEnabled(false);
        const QString hint = item->Hint();
        if (item->Count() == 0) {
            const QString nivel = NivelItem(item->Name());
            if (!nivel.trimmed().isEmpty() && nivel != QLatin1String("0")) {
                const QString nome = item->Name().toUpper();
                // Checked before the hint, so a separator that has a level must also keep its name
                // to 8 characters.
                if (nome.size() > 8)
                    throw EMenuInvalido(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") +
                                        item->Caption() + QStringLiteral(" possui mais de 8 caracteres.") +
                                        QStringLiteral("\rAltere esse item para iniciar o sistema."));
                if (!hint.trimmed().isEmpty()) {
                    registraForms(hint, nivel);
                    item->SetEnabled(true);
                    Pai->SetEnabled(true);
                    if (AoHabilitarItem)
                        AoHabilitarItem();
                    habilitou = true;
                } else if (item->Caption() != QLatin1String("-")) {
                    throw EMenuInvalido(QStringLiteral("O item de menu ") + nome + QStringLiteral(": ") +
                                        item->Caption() + QStringLiteral(" Está sem o hint definido.") +
                                        QStringLiteral("\r Preencha o campo hint com o nome do form."));
                }
            }
        } else if (PHabilitaMenu(item)) {
            item->SetEnabled(true);
            Pai->SetEnabled(true);
            habilitou = true;
        }
        // The exit item opens whatever its level, even after being disabled above. This does not
        // set habilitou, so on its own it does not enable the parent.
        if (hint == HintSair)
            item->SetEnabled(true);
    }
    // Inner levels finish first, so the call for the root's children comes last.
    if (AoTerminarNivel)
        AoTerminarNivel();
    return habilitou;
}
