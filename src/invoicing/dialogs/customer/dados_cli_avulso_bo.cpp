#include "invoicing/dialogs/customer/dados_cli_avulso_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"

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
    const QHash<QString, QString> c = TClienteDao(conexao_).DadosDestinatario(codigo);
    if (c.isEmpty()) {
        recusaCliAvulso(QStringLiteral("Código não enontrado"));
        return std::nullopt;
    }
    auto texto = [](const QHash<QString, QString>& Linha, const char* Campo) {
        return Linha.value(QLatin1String(Campo));
    };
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
    const QHash<QString, QString> e = TCompclieDao(conexao_).EnderecoNfe(codigo);
    if (!e.isEmpty()) {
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
    if (!TEstadosDao(conexao_).Existe(Estado.trimmed())) {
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
    const QString nome = TCidadesDao(conexao_).RetornaNomeCidade(CodCidade);
    if (nome.isNull()) {
        CodCidade.clear();
        return recusaCliAvulso(QStringLiteral("Código da Cidade Não Cadastrada !"));
    }
    if (Nome)
        *Nome = nome.trimmed();
    return true;
}

bool TDadosCliAvulsoBO::ValidaTipoPessoa(const QString& Codigo)
{
    const QString tipo = Codigo.trimmed().toUpper();
    if (tipo.isEmpty() || tipo == QLatin1String("F") || tipo == QLatin1String("J"))
        return true;
    return caixaAtencaoCliAvulso(QStringLiteral("Tipo de Pessoa Inválido!"));
}

bool TDadosCliAvulsoBO::ValidaListaTipoPessoa(const QString& Codigo, const QString& TextoLista)
{
    if (Codigo.trimmed().isEmpty() && TextoLista.trimmed().isEmpty())
        return caixaAtencaoCliAvulso(QStringLiteral("Tipo de Pessoa não pode ficar em branco!"));
    return true;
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
