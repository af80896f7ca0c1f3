#include "invoicing/dialogs/dados_cli_avulso_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"

namespace dadosCliAvulsoDetalhe {

bool recusaCliAvulso(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    return false;
}

bool caixaAtencaoCliAvulso(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem, nullptr, QStringLiteral("Atenção"));
    return false;
}

}  // namespace dadosCliAvulsoDetalhe

using namespace dadosCliAvulsoDetalhe;

std::optional<TClienteAvulso> TDadosCliAvulsoBO::DoCadastro(const QString& CodCliente)
{
    const QString codigo = FStrZero(CodCliente.trimmed(), 8);
    TSQLQuery c(conexao_);
    c.SQL() << QStringLiteral("SELECT NOME, BAIRRO, ESTADO, CODCIDADE, CEP, CGCCPF, INSCEST, FONE, PESSOA_FJ FROM "
                              "CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(codigo);
    c.Open();
    if (c.Eof()) {
        recusaCliAvulso(QStringLiteral("Código não enontrado"));
        return std::nullopt;
    }
    auto texto = [](TSQLQuery& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    TClienteAvulso d;
    d.Nome = texto(c, "NOME");
    d.Bairro = texto(c, "BAIRRO");
    d.Estado = texto(c, "ESTADO");
    d.CodCidade = texto(c, "CODCIDADE");
    d.Cep = texto(c, "CEP");
    d.CGCCPF = texto(c, "CGCCPF");
    d.InscEst = texto(c, "INSCEST");
    d.Telefone = texto(c, "FONE");
    d.TipoPessoa = texto(c, "PESSOA_FJ");
    TSQLQuery e(conexao_);
    e.SQL() << QStringLiteral("SELECT NUMERONFE, ENDERECONFE, COMPLEMENTONFE FROM COMPCLIE WHERE CODCLIENTE = "
                              ":PCODCLIENTE");
    e.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(codigo);
    e.Open();
    if (!e.Eof()) {
        d.Numero = texto(e, "NUMERONFE");
        d.Endereco = texto(e, "ENDERECONFE");
        d.Complemento = texto(e, "COMPLEMENTONFE");
    }
    return d;
}

QList<QPair<QString, QString>> TDadosCliAvulsoBO::Cidades(const QString& Estado)
{
    return TDadosClienteAvBO(conexao_, {}, {}).Cidades(Estado);
}

bool TDadosCliAvulsoBO::ValidaEstado(QString& Estado)
{
    if (Estado.trimmed().isEmpty())
        return recusaCliAvulso(QStringLiteral("O Estado não pode ficar em Branco !"));
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ESTADO FROM ESTADOS WHERE ESTADO = :PESTADO");
    q.ParamByName(QStringLiteral("PESTADO")).SetAsString(Estado.trimmed());
    q.Open();
    if (q.Eof()) {
        Estado.clear();
        return recusaCliAvulso(QStringLiteral("O Estado não está cadastrado !"));
    }
    return true;
}

bool TDadosCliAvulsoBO::ValidaCidade(QString& CodCidade, bool ListaFocada, QString* Nome)
{
    if (CodCidade.trimmed().isEmpty()) {
        if (ListaFocada)
            return true;
        CodCidade.clear();
        return recusaCliAvulso(QStringLiteral("Cidade não pode ficar em branco !"));
    }
    CodCidade = FStrZero(CodCidade.trimmed(), 5);
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :COD");
    q.ParamByName(QStringLiteral("COD")).SetAsString(CodCidade);
    q.Open();
    if (q.Eof()) {
        CodCidade.clear();
        return recusaCliAvulso(QStringLiteral("Código da Cidade Não Cadastrada !"));
    }
    if (Nome)
        *Nome = q.Fields(0).AsString().trimmed();
    return true;
}

bool TDadosCliAvulsoBO::ValidaTipoPessoa(const QString& Codigo)
{
    const QString tipo = Codigo.trimmed().toUpper();
    if (tipo.isEmpty() || tipo == QLatin1String("F") || tipo == QLatin1String("J"))
        return true;
    return caixaAtencaoCliAvulso(QStringLiteral("Tipo de Pessoa Inválido!"));
}

bool TDadosCliAvulsoBO::ValidaCgccpf(QString& Cgccpf, const QString& TipoPessoa)
{
    Cgccpf = Cgccpf.trimmed();
    if (Cgccpf.isEmpty())
        return recusaCliAvulso(QStringLiteral("CNPJ/CPF não pode ficar em branco."));
    return TDadosClienteAvBO::ValidaCgccpf(Cgccpf, TipoPessoa);
}

bool TDadosCliAvulsoBO::ValidaInscricao(const QString& InscEst, const QString& TipoPessoa, QString& Estado)
{
    if (!ValidaEstado(Estado))
        return false;
    if (TipoPessoa == QLatin1String("F"))
        return true;
    if (InscEst.trimmed().isEmpty())
        return recusaCliAvulso(QStringLiteral("Inscrição Estadual não pode ficar em branco!"));
    if (!FValidaInscricaoEstadual(InscEst.trimmed(), Estado.trimmed().toUpper()))
        return recusaCliAvulso(QStringLiteral("Inscrição Estadual Inválida para o Estado ") + Estado.trimmed().toUpper());
    return true;
}

TCampoClienteAv TDadosCliAvulsoBO::Confirma(TClienteAvulso& D)
{
    if (D.Nome.isEmpty()) {
        recusaCliAvulso(QStringLiteral("O Nome do Cliente não pode ficar em branco!"));
        return TCampoClienteAv::Nome;
    }
    if (D.Numero.trimmed().isEmpty()) {
        recusaCliAvulso(QStringLiteral("O número não pode ficar em branco!"));
        return TCampoClienteAv::NumeroNfe;
    }
    if (D.Endereco.isEmpty()) {
        caixaAtencaoCliAvulso(QStringLiteral("Endereço não pode ficar em branco!"));
        return TCampoClienteAv::Endereco;
    }
    if (!ValidaEstado(D.Estado))
        return TCampoClienteAv::Estado;
    if (!ValidaCidade(D.CodCidade, false))
        return TCampoClienteAv::CodCidade;
    if (!ValidaTipoPessoa(D.TipoPessoa))
        return TCampoClienteAv::TipoPessoa;
    if (D.TipoPessoa.trimmed().isEmpty()) {
        caixaAtencaoCliAvulso(QStringLiteral("Tipo Pessoa não pode ficar em branco!"));
        return TCampoClienteAv::TipoPessoa;
    }
    D.TipoPessoa = D.TipoPessoa.trimmed().toUpper();
    if (!ValidaCgccpf(D.CGCCPF, D.TipoPessoa))
        return TCampoClienteAv::Cgccpf;
    if (D.TipoPessoa == QLatin1String("J") && !ValidaInscricao(D.InscEst, D.TipoPessoa, D.Estado))
        return TCampoClienteAv::InscEst;
    D.Telefone = FSomenteDigitos(D.Telefone);
    return TCampoClienteAv::Nenhum;
}
