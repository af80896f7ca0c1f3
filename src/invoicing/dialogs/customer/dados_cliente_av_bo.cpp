#include "invoicing/dialogs/customer/dados_cliente_av_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/localidades/paises_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace dadosClienteAvDetalhe {

bool recusaClienteAv(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    return false;
}

const QStringList kEstadosInscricao = {
    QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
    QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
    QStringLiteral("MG"), QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("PA"), QStringLiteral("PB"),
    QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
    QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
    QStringLiteral("SE"), QStringLiteral("TO")};

}  // namespace dadosClienteAvDetalhe

using namespace dadosClienteAvDetalhe;

TDadosClienteAvBO::TDadosClienteAvBO(TSQLConnection* Conexao, const QString& CodOper, const QString& CodCliente)
    : conexao_(Conexao), codOper_(CodOper.trimmed()), codCliente_(CodCliente.trimmed()),
      utilizaNFe_(configuracoesFiscais::FUtilizaNFe(Conexao))
{
}

TDadosClienteAv TDadosClienteAvBO::DoComplemento(const TComplnf& C)
{
    TDadosClienteAv d;
    d.Nome = C.GetNome();
    d.Endereco = C.GetEndereco();
    d.NumeroNfe = C.GetNumeronfe();
    d.ComplementoNfe = C.GetComplementonfe();
    d.Bairro = C.GetBairro();
    d.Telefone = C.GetFone();
    d.Estado = C.GetEstado();
    d.CodCidade = C.GetCodcidade();
    d.CodPais = C.GetCodpais();
    d.Cep = C.GetCep();
    d.TipoPessoa = C.GetPessoa_fj();
    d.Cgccpf = C.GetCgccpf();
    d.InscEst = C.GetInscest();
    d.InscMun = C.GetInscmunicipal();
    d.Email = C.GetEmail();
    d.DocEstrangeiro = C.GetDocumentoEstrangeiro();
    return d;
}

void TDadosClienteAvBO::ParaComplemento(const TDadosClienteAv& D, TComplnf& C)
{
    C.SetNome(D.Nome);
    C.SetEndereco(D.Endereco);
    C.SetBairro(D.Bairro);
    C.SetFone(FSomenteDigitos(D.Telefone));
    C.SetCodcidade(D.CodCidade);
    C.SetEstado(D.Estado);
    C.SetCep(FSomenteDigitos(D.Cep));
    C.SetPessoa_fj(D.TipoPessoa);
    C.SetCgccpf(FSomenteDigitos(D.Cgccpf));
    C.SetInscest(D.InscEst);
    C.SetInscmunicipal(D.InscMun);
    C.SetNumeronfe(D.NumeroNfe);
    C.SetComplementonfe(D.ComplementoNfe);
    C.SetCodpais(D.CodPais);
    C.SetEmail(D.Email);
    C.SetClienteavulso(QStringLiteral("S"));
    C.SetDocumentoEstrangeiro(D.DocEstrangeiro);
}

QList<QPair<QString, QString>> TDadosClienteAvBO::Cidades(const QString& Estado)
{
    return TCidadesDao(conexao_).CodigosENomes(Estado.trimmed());
}

QList<QPair<QString, QString>> TDadosClienteAvBO::Paises()
{
    return paises::TPaisesDao(conexao_).CodigosENomes();
}

bool TDadosClienteAvBO::ValidaEstado(QString& Estado)
{
    if (Estado.trimmed().isEmpty())
        return recusaClienteAv(QStringLiteral("O estado não pode ficar em branco!"));
    if (!TEstadosDao(conexao_).Existe(Estado.trimmed())) {
        Estado.clear();
        return recusaClienteAv(QStringLiteral("O estado não está cadastrado!"));
    }
    return true;
}

bool TDadosClienteAvBO::ValidaCidade(QString& CodCidade, bool ListaFocada, QString* Nome)
{
    if (CodCidade.trimmed().isEmpty()) {
        if (ListaFocada)
            return true;
        CodCidade.clear();
        return recusaClienteAv(QStringLiteral("Cidade não pode ficar em branco!"));
    }
    CodCidade = FStrZero(CodCidade.trimmed(), 5);
    const QString nome = TCidadesDao(conexao_).RetornaNomeCidade(CodCidade);
    if (nome.isNull()) {
        CodCidade.clear();
        return recusaClienteAv(QStringLiteral("Código da cidade não cadastrada!"));
    }
    if (Nome)
        *Nome = nome.trimmed();
    return true;
}

bool TDadosClienteAvBO::ValidaPais(QString& CodPais, QString* Nome)
{
    if (CodPais.trimmed().isEmpty())
        return true;
    CodPais = FStrZero(CodPais.trimmed(), 4);
    const QString nome = paises::TPaisesDao(conexao_).RetornaNome(CodPais);
    if (nome.isNull()) {
        CodPais.clear();
        return recusaClienteAv(QStringLiteral("Código não cadastrado!"));
    }
    if (Nome)
        *Nome = nome.trimmed();
    return true;
}

bool TDadosClienteAvBO::ValidaTipoPessoa(const QString& Codigo, bool ListaFocada)
{
    const QString tipo = Codigo.trimmed().toUpper();
    if (tipo.isEmpty()) {
        if (ListaFocada)
            return true;
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de pessoa não pode ficar em branco!"), nullptr,
                                    QStringLiteral("Atenção"));
        return false;
    }
    if (tipo != QLatin1String("F") && tipo != QLatin1String("J")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de pessoa inválido!"), nullptr, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

bool TDadosClienteAvBO::ValidaCgccpf(QString& Cgccpf, const QString& TipoPessoa)
{
    Cgccpf = FSomenteDigitos(Cgccpf);
    auto recusa = [&Cgccpf](const QString& Mensagem) {
        Cgccpf.clear();
        return recusaClienteAv(Mensagem);
    };
    if (Cgccpf.isEmpty())
        return recusa(QStringLiteral("O CPF/CNPJ não pode ficar em branco."));
    bool numero = false;
    Cgccpf.toULongLong(&numero);
    if (!numero)
        return recusa(QStringLiteral("Este número não é válido como CNPJ/CPF."));
    if (TipoPessoa == QLatin1String("J") && !FValidaCPFCNPJ(Cgccpf, QStringLiteral("J")))
        return recusa(QStringLiteral("O CNPJ digitado não é válido."));
    if (TipoPessoa == QLatin1String("F") && !FValidaCPFCNPJ(Cgccpf, QStringLiteral("F")))
        return recusa(QStringLiteral("O CPF digitado não é válido."));
    return true;
}

bool TDadosClienteAvBO::ValidaInscricao(const QString& InscEst, const QString& TipoPessoa, QString& Estado)
{
    if (TipoPessoa == QLatin1String("F") || InscEst == QLatin1String("ISENTO")
        || InscEst == QLatin1String("NAO INSCRITO") || InscEst == QStringLiteral("NÃO INSCRITO"))
        return true;
    if (Estado.trimmed().isEmpty()) {
        ValidaEstado(Estado);
        return true;
    }
    const QString uf = Estado.trimmed().toUpper();
    if (uf == QLatin1String("EX") || !kEstadosInscricao.contains(uf))
        return true;
    // The number is checked as typed: any punctuation fails it.
    bool soDigitos = !InscEst.isEmpty();
    for (const QChar c : InscEst)
        soDigitos = soDigitos && c.isDigit();
    if (soDigitos && FValidaInscricaoEstadual(InscEst, uf))
        return true;
    return recusaClienteAv(QStringLiteral("Inscrição estadual inválida para o estado ") + uf + QLatin1Char('.'));
}

bool TDadosClienteAvBO::ValidaNumero(const QString& Numero)
{
    if (Numero.trimmed().isEmpty())
        return recusaClienteAv(QStringLiteral("Número não pode ficar em branco."));
    return true;
}

bool TDadosClienteAvBO::ValidaEndereco(const QString& Endereco)
{
    if (Endereco.trimmed().isEmpty())
        return recusaClienteAv(QStringLiteral("Logradouro não pode ficar em branco."));
    return true;
}

bool TDadosClienteAvBO::ValidaComplemento(const QString& Complemento)
{
    if (Complemento.trimmed().isEmpty() && configuracoesFiscais::FUtilizaREDF(conexao_))
        return recusaClienteAv(QStringLiteral("Complemento não pode ficar em branco."));
    return true;
}

bool TDadosClienteAvBO::ValidaEmail(const QString& Email)
{
    if (Email.trimmed().isEmpty() && utilizaNFe_)
        return recusaClienteAv(QStringLiteral("Email não pode ficar em branco."));
    return true;
}

bool TDadosClienteAvBO::ValidaDocEstrangeiro(const QString& Documento)
{
    if (!Documento.isEmpty() && Documento.size() <= 5)
        return recusaClienteAv(QStringLiteral("Número do documento estrangeiro deve possuir mais de 5 caracteres."));
    return true;
}

bool TDadosClienteAvBO::naturezaValida(const QString& Natureza, const QString& TpOperacao, const QString& Destino)
{
    const QString primeiro = Natureza.left(1);
    const QString origem = TSessao::get()->RetornaFilial() ? TSessao::get()->RetornaFilial()->GetEstado().trimmed()
                                                           : QString();
    if (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("C")}.contains(TpOperacao)
        && primeiro == QLatin1String("9"))
        return true;
    if (QStringList{QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("D")}.contains(TpOperacao)
        && primeiro == QLatin1String("8"))
        return true;
    bool valida = false;
    if (Destino == origem)
        valida = Natureza.isEmpty() || QStringLiteral("5 1 ").contains(primeiro);
    else
        valida = !primeiro.isEmpty() && (QStringLiteral("6 2").contains(primeiro) || QStringLiteral("7 3").contains(primeiro));
    if (valida)
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("O campo natureza a imprimir da operação escolhida aparentemente esta\rerrado. Se o cliente é da "
                       "própria UF onde a empresa esta instalada este\rcampo começa com 5 ou 1, se a operação é "
                       "interestadual começa com 6 ou 2,\re se a operação é internacional começa com 7 ou 3!\r"));
    const auto fat = TParametrosBO::get()->RetornaParafat();
    return !(fat && fat->GetAvisarnoperro().trimmed() == QLatin1String("S"));
}

bool TDadosClienteAvBO::ValidaNatureza(const QString& Estado)
{
    if (codOper_.isEmpty())
        return true;
    const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOper_);
    if (!op)
        return true;
    const QString tipo = op->GetTpoperacao().trimmed().toUpper();
    const QString destino = Estado.trimmed().toUpper();
    return naturezaValida(op->GetNop(), tipo, destino) && naturezaValida(op->GetNop2(), tipo, destino);
}

void TDadosClienteAvBO::AvisoFornecedor(const QString& Cgccpf)
{
    if (codOper_.isEmpty() || codCliente_.isEmpty())
        return;
    const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(codOper_);
    if (!op || op->GetDevcmp().trimmed() != QLatin1String("S"))
        return;
    const QString fornecedor = FSomenteNumeros(TFornecedorDaoImpl(conexao_).RetornaCgccpfDoCliente(codCliente_));
    const QString digitado = FSomenteNumeros(Cgccpf);
    if (!fornecedor.isEmpty() && !digitado.isEmpty() && fornecedor != digitado)
        TMessageUtil::MostrarAlerta(QStringLiteral("O CNPJ/CPF difere do cadastrado no fornecedor da nota de entrada."));
}

TCampoClienteAv TDadosClienteAvBO::Confirma(TDadosClienteAv& D)
{
    if (D.Nome.trimmed().isEmpty()) {
        recusaClienteAv(QStringLiteral("O nome do cliente não pode ficar em branco!"));
        return TCampoClienteAv::Nome;
    }
    if (!ValidaEndereco(D.Endereco))
        return TCampoClienteAv::Endereco;
    if (D.TipoPessoa.trimmed().isEmpty()) {
        recusaClienteAv(QStringLiteral("Tipo de pessoa não pode ficar em branco!"));
        return TCampoClienteAv::TipoPessoa;
    }
    if (!ValidaNumero(D.NumeroNfe))
        return TCampoClienteAv::NumeroNfe;
    if (!ValidaEstado(D.Estado))
        return TCampoClienteAv::Estado;
    if (!ValidaCidade(D.CodCidade, false))
        return TCampoClienteAv::CodCidade;
    if (!ValidaCgccpf(D.Cgccpf, D.TipoPessoa))
        return TCampoClienteAv::Cgccpf;
    if (!ValidaInscricao(D.InscEst, D.TipoPessoa, D.Estado))
        return TCampoClienteAv::InscEst;
    if (!ValidaEmail(D.Email))
        return TCampoClienteAv::Email;
    if (!ValidaNatureza(D.Estado))
        return TCampoClienteAv::Estado;
    if (!ValidaDocEstrangeiro(D.DocEstrangeiro))
        return TCampoClienteAv::DocEstrangeiro;
    if (!ValidaTipoPessoa(D.TipoPessoa, false))
        return TCampoClienteAv::TipoPessoa;
    AvisoFornecedor(D.Cgccpf);
    return TCampoClienteAv::Nenhum;
}
