#include "sales/dialogs/confleitor_dao.h"

using namespace Qt::Literals::StringLiterals;

TConfleitorDao::TConfleitorDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, u"CONFLEITOR"_s, {u"BANCO"_s}) {}

std::unique_ptr<TConfleitor> TConfleitorDao::RetornaBanco(const QString& Banco)
{
    return Primeiro(TCondicaoSQL(u"BANCO = :PBANCO"_s, {{u"PBANCO"_s, Banco}}));
}

void TConfleitorDao::Gravar(const TConfleitor& Configuracao)
{
    GravarModelo(&Configuracao);
}
