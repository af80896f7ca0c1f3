/*
 * Reads and writes each branch's last counter-order number in NPDV, where a caller taking a number
 * calls NumeroTravado and then AtualizaNumero in one transaction, because WITH LOCK holds the row
 * only until that transaction ends.
 */
#include "sales/quickorder/npdv_dao.h"

#include "sales/quickorder/consultas_preparadas.h"

using namespace Qt::Literals::StringLiterals;

TNpdvDao::TNpdvDao(TSQLConnection* Conexao) : consultas_(std::make_unique<TConsultasPreparadas>(Conexao)) {}

TNpdvDao::~TNpdvDao() = default;

bool TNpdvDao::ExisteNumeracao(const QString& CodEmpresa)
{
    // The constant 1 is not null, so a null value here means that no row matched.
    return !consultas_->Valor(u"SELECT 1 FROM NPDV WHERE CODEMPRESA = :E"_s, {{u"E"_s, CodEmpresa}}).isNull();
}

QVariant TNpdvDao::NumeroTravado(const QString& CodEmpresa)
{
    return consultas_->Valor(u"SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = :E WITH LOCK"_s, {{u"E"_s, CodEmpresa}});
}

void TNpdvDao::InsereNumeracao(const QString& CodEmpresa, double Numero)
{
    consultas_->Executar(u"INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES (:E, :N)"_s,
                         {{u"E"_s, CodEmpresa}, {u"N"_s, Numero}});
}

void TNpdvDao::AtualizaNumero(const QString& CodEmpresa, double Numero)
{
    consultas_->Executar(u"UPDATE NPDV SET NUMEROPDV = :N WHERE CODEMPRESA = :E"_s,
                         {{u"N"_s, Numero}, {u"E"_s, CodEmpresa}});
}
