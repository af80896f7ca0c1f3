/*
 * Loads a product's stock locations in a branch and puts a readable description on each row. The
 * rows come from one query; the descriptions come one by one from the reader registered for
 * IDescricaoLocalizacao. A reader's failure stops the load and reaches the caller as an Exception.
 */
#include "shell/pesquisa/localizacoes_produto.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"

QString FDescricaoLocalizacao(TSQLConnection* Conexao, const QString& CodEmpresa, int IdLocalizacao)
{
    try {
        auto* leitor = Registro<IDescricaoLocalizacao>::atual();
        const QString d = leitor ? leitor->Descricao(Conexao, CodEmpresa, IdLocalizacao) : QString();
        // A description of blanks alone counts as none, so callers need only test isEmpty().
        return d.trimmed().isEmpty() ? QString() : d;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao consultar a localização.\r") + MensagemDe(e));
    }
}

QString FTextoLocalizacaoLista(const QString& Descricao)
{
    // 49 characters stay whole; 50 or more become 47 plus three dots, 50 in all.
    return Descricao.size() > 49 ? Descricao.left(47) + QStringLiteral("...") : Descricao;
}

void PCarregaLocalizacoesProduto(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                                 TClientDataSet& Lista)
{
    TSQLQuery q(Conexao);
    TConsultasPesquisa::PreparaLocalizacoesProduto(q, CodEmpresa, CodProd);
    PCopiaQueryDataSet(q, Lista);
    Lista.DisableControls();
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const QString d = FDescricaoLocalizacao(Conexao, CodEmpresa.trimmed(),
                                                Lista.FieldByName(QStringLiteral("ID_LOCALIZACAO")).AsInteger());
        // Without a description the row keeps the LOCALIZACAO the query gave it.
        if (d.isEmpty())
            continue;
        Lista.Edit();
        Lista.FieldByName(QStringLiteral("LOCALIZACAO")).SetValue(FTextoLocalizacaoLista(d));
        Lista.Post();
    }
    Lista.First();
    Lista.EnableControls();
}
