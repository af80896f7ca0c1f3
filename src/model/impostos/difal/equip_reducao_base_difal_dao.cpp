/*
 * Reads the base-reduction equivalences by ID or as a whole list, and pairs each row with its
 * description.
 */
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"

TEquipReducaoBaseDifalDao::TEquipReducaoBaseDifalDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("EQUIPREDUCAOBASEDIFAL"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TEquipReducaoBaseDifal> TEquipReducaoBaseDifalDao::Retornar(int Id)
{
    std::unique_ptr<TEquipReducaoBaseDifal> linha =
        Primeiro(TCondicaoSQL(QStringLiteral("ID=:PID"), {{QStringLiteral("PID"), Id}}));
    // Never null: an unknown ID gives a blank row with ID 0 and PERCENTUAL 0.
    return linha ? std::move(linha) : std::make_unique<TEquipReducaoBaseDifal>();
}

std::unique_ptr<TColEquipReducaoBaseDifal> TEquipReducaoBaseDifalDao::RetornarLista()
{
    auto lista = std::make_unique<TColEquipReducaoBaseDifal>(true);
    // An empty table gives nullptr, so test the result before passing it to MontarListaDescricoes.
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}

QList<QPair<QString, TEquipReducaoBaseDifal*>> MontarListaDescricoes(const TColEquipReducaoBaseDifal& Lista)
{
    QList<QPair<QString, TEquipReducaoBaseDifal*>> descricoes;
    // The pointers are the list's own entries, not copies, and keep the list's order.
    for (TEquipReducaoBaseDifal* linha : Lista.Itens())
        descricoes.append({linha->GetDESCRICAO(), linha});
    return descricoes;
}
