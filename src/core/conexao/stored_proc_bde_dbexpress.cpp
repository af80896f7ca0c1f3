/*
 * Runs a stored procedure on either connection class, recording in bde_ which one it got, since
 * that decides whether the caller's parameters are kept.
 */
#include "core/conexao/stored_proc_bde_dbexpress.h"

#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

TStoredProcBdeDbExpress::TStoredProcBdeDbExpress(TCustomConnection* Conexao) : conexao_(Conexao)
{
    // typeid on a dereferenced null pointer throws std::bad_typeid, hence the null test before it.
    if (Conexao && typeid(*Conexao) == typeid(TSQLConnection))
        bde_ = false;
    else if (Conexao && typeid(*Conexao) == typeid(TDatabase))
        bde_ = true;
    else
        throw Exception(QStringLiteral("Objeto de conexão inválido"));
    proc_ = std::make_unique<TStoredProc>(Conexao, !bde_);
}

TStoredProcBdeDbExpress::~TStoredProcBdeDbExpress() = default;

// Ownership passes in either case: on the newer layer the parameter is destroyed on return.
void TStoredProcBdeDbExpress::AddParam(std::unique_ptr<TParam> Param)
{
    if (bde_)
        proc_->Params().AddParam(std::move(Param));
}

void TStoredProcBdeDbExpress::ExecProc()
{
    // The name is handed over at each run, so it may be changed between runs.
    proc_->StoredProcName = nome_;
    proc_->ExecProc();
}

TParam* TStoredProcBdeDbExpress::ParamByName(const QString& Name)
{
    return proc_->ParamByName(Name);
}
