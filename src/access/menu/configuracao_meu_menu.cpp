/*
 * Compares the options checked by a user with the rows stored for him and writes only the
 * differences. The constructor collects the menu's options once, and Marcadas and Grava both walk
 * that list by index, so the checks handed to Grava must be in the same order. Grava works in one
 * transaction and rebuilds the own menu only after its commit.
 */
#include "access/menu/configuracao_meu_menu.h"

#include "access/menu/meu_menu_dao.h"
#include "core/db/sql_connection.h"

namespace {

TTransactionDesc descritorMeuMenu()
{
    TTransactionDesc d;
    d.TransactionID = 1;
    d.IsolationLevel = xilREADCOMMITTED;
    return d;
}

}  // namespace

// opcoes_ keeps raw item pointers, so the menu items must outlive this object. The own menu is not
// among them, so rebuilding it leaves the list valid.
TConfiguracaoMeuMenu::TConfiguracaoMeuMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                                           IItemMenuAcesso* Raiz)
    : conexao_(Conexao), usuario_(Usuario), sistema_(Sistema), raiz_(Raiz),
      opcoes_(TNiveisAcessoMenu::OpcoesMeuMenu(Raiz))
{
}

QString TConfiguracaoMeuMenu::Texto(const TNiveisAcessoMenu::OpcaoMeuMenu& Opcao)
{
    return Opcao.Caminho + Opcao.Item->Caption().remove(QLatin1Char('&'));
}

QList<bool> TConfiguracaoMeuMenu::Marcadas()
{
    QList<bool> marcadas;
    TMeuMenuDao dao(conexao_);
    for (const TNiveisAcessoMenu::OpcaoMeuMenu& opcao : opcoes_)
        marcadas << dao.Existe(usuario_, sistema_, opcao.Item->Name());
    return marcadas;
}

bool TConfiguracaoMeuMenu::OrdenaMenu()
{
    return TMeuMenuDao(conexao_).OrdenaMenu(usuario_) == QLatin1String("S");
}

void TConfiguracaoMeuMenu::Grava(const QList<bool>& Marcadas, bool Ordena, bool Aceito,
                                 const std::function<bool()>& Salvar)
{
    const TTransactionDesc descritor = descritorMeuMenu();
    if (conexao_->InTransaction())
        conexao_->Commit(descritor);
    conexao_->StartTransaction(descritor);
    int mudancas = 0;
    try {
        TMeuMenuDao dao(conexao_);
        for (size_t i = 0; i < opcoes_.size(); ++i) {
            IItemMenuAcesso* item = opcoes_[i].Item;
            // QList::value gives false past the end, so an option missing from a short list counts
            // as unchecked and its row is deleted.
            const bool marcada = Marcadas.value(static_cast<int>(i));
            // The row is looked up again inside the transaction; an option checked and stored, or
            // unchecked and absent, needs no write and adds nothing to mudancas.
            const bool gravada = dao.Existe(usuario_, sistema_, item->Name());
            if (marcada && !gravada) {
                dao.Inclui(usuario_, sistema_, item->Name(), item->Caption().remove(QLatin1Char('&')));
                ++mudancas;
            } else if (!marcada && gravada) {
                dao.Exclui(usuario_, sistema_, item->Name());
                ++mudancas;
            }
        }
        dao.GravaOrdenaMenu(usuario_, Ordena ? QStringLiteral("S") : QStringLiteral("N"));
    } catch (...) {
        conexao_->Rollback(descritor);
        throw;
    }
    // Closed without "&Ok" and no option changed: only the sort wish may
    // differ, and it is kept rather than left pending in an open
    // transaction.
    if (!Aceito && mudancas > 0 && !Salvar()) {
        conexao_->Rollback(descritor);
        return;
    }
    conexao_->Commit(descritor);
    MontaMeuMenu(conexao_, usuario_, raiz_, sistema_);
}

void TConfiguracaoMeuMenu::MontaMeuMenu(TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz,
                                        const QString& Sistema)
{
    TNiveisAcessoMenu(Conexao, Usuario, QString(), Sistema).PMontaMeuMenu(Raiz);
}
